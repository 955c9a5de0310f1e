// The still pictures behind the events: who is drawn talking, and how they are framed.
#include "game/story/library.h"
#include "scene/scene.h"
#include "stage/films/films.h"
#include "tests/play.h"

#include <map>

namespace tests {
namespace {

using game::Who;

/// The one with the most lines in the event, apart from the game's own notices.
Who mainSpeaker(const game::Script& event) {
    std::map<Who, int> lines;
    for (const game::Scene& scene : event.scenes) {
        for (const game::Line& line : scene.lines) {
            if (line.text && line.speaker != Who::developer && line.speaker != Who::nobody)
                ++lines[line.speaker];
        }
    }
    const auto most = std::ranges::max_element(lines, {}, [](const auto& entry) { return entry.second; });
    return most == lines.end() ? Who::nobody : most->first;
}

struct Bust {
    std::string drawing;
    float middle;
    float width;
};

/// The half figures that stand in front of the place.
std::vector<Bust> bustsOn(scene::Node& still) {
    std::vector<Bust> found;
    scene::forEachVisible(still, [&](scene::Node& node) {
        const auto* image = scene::as<scene::Image>(&node);
        if (!image || !image->sprite().name.starts_with("cast/"))
            return;
        found.push_back({image->sprite().name, scene::Scene::middleOf(node).x, scene::Scene::sizeOf(node).x});
    });
    return found;
}

TEST(EventStill, OnlyTheMainSpeakerTalksAndNobodyIsCutInHalfByTheSides) {
    // A cast drawing has air at its sides: its shoulders fill about the middle two thirds of it.
    constexpr float shoulders = 0.65F;
    for (std::size_t number = 0; number < game::story::events.size(); ++number) {
        SCOPED_TRACE("Event" + std::to_string(number));
        scene::Node still;
        stage::stageEvent(number, still);
        const std::string talking =
            "cast/" + std::string(game::keyOf(mainSpeaker(*game::story::events.at(number)))) + "_speaking";
        for (const Bust& bust : bustsOn(still)) {
            if (bust.drawing.ends_with("_speaking")) {
                EXPECT_EQ(bust.drawing, talking);
            }
            EXPECT_LE(std::abs(bust.middle) + bust.width * shoulders / 2, scene::canvasSize.x / 2) << bust.drawing;
        }
    }
}

} // namespace
} // namespace tests
