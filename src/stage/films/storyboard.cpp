#include "stage/films/storyboard.h"

#include "scene/scene.h"
#include "stage/films/set.h"

#include <cmath>

namespace stage::films {
namespace {

using scene::Node;
using scene::Property;

constexpr float samplesPerSecond = 40;
/// A shot is there, unseen, this long before it opens, so that its pictures are ready.
constexpr float warmUp = 0.6F;
constexpr float fadeTime = 0.35F;

/// The values that one property of a node takes in the course of a shot.
struct Recording {
    Node* node;
    Property property;
    std::vector<scene::Key> keys{};

    void sample(float time) {
        const float value = node->get(property);
        // A value that holds needs only its first and last key.
        if (keys.size() >= 2 && keys.back().value == value && keys[keys.size() - 2].value == value)
            keys.pop_back();
        // What is switched on or off, or mirrored, must not be seen half way.
        const bool switched = (property == Property::opacity || property == Property::scaleX) && !keys.empty() &&
                              std::abs(value - keys.back().value) >= 1;
        keys.push_back({time, value, switched ? Ease::jump : Ease::linear});
    }
    bool moves() const { return keys.size() > 2 || keys.front().value != keys.back().value; }
};

/// Builds a shot under `root`, runs through it, and writes what moved into the clip.
void record(const Shot& shot, float start, Node& root, scene::Clip& clip) {
    Set set(shot, root);
    std::vector<Recording> recordings;
    scene::forEachVisible(root, [&](Node& node) {
        using enum Property;
        for (const Property property : {x, y, scale, scaleX, rotation, opacity})
            recordings.push_back({&node, property});
    });

    const int samples = static_cast<int>(std::ceil(shot.length * samplesPerSecond));
    for (int sample = 0; sample <= samples; ++sample) {
        const float time = shot.length * static_cast<float>(sample) / static_cast<float>(samples);
        set.arrange(time);
        for (Recording& recording : recordings)
            recording.sample(start + time);
    }
    for (Recording& recording : recordings) {
        if (recording.moves())
            clip.move(*recording.node, recording.property, std::move(recording.keys));
    }
}

} // namespace

Actor face(std::string_view drawing, float x, float facing) {
    return {.drawing = drawing,
            .layer = Layer::screen,
            .keys = {{.x = x - 30 * facing, .y = -140, .scale = 1.4F, .facing = facing},
                     {.time = 3, .x = x, .y = -165, .scale = 1.5F, .ease = Ease::out}}};
}

scene::Clip stageFilm(const Film& film, Node& parent) {
    scene::Clip clip;
    std::vector<scene::Key> darkness{{0, 0}};
    for (const Shot& shot : film.shots) {
        const float start = clip.length();
        const float end = start + shot.length;
        Node& root = parent.add();
        record(shot, start, root, clip.lasting(end));

        std::vector<scene::Key> presence{{start - warmUp - 1, 0}, {start - warmUp, 1, Ease::jump}};
        if (&shot != &film.shots.back())
            presence.push_back({end, 0, Ease::jump});
        root.hide();
        clip.move(root, Property::visible, std::move(presence));
        clip.move(root, Property::opacity, {{start - warmUp, 0}, {start, 1, Ease::jump}});

        if (shot.opening == Opening::fade) {
            if (start == 0)
                darkness.clear();
            darkness.insert(darkness.end(),
                            {{start - fadeTime, 0}, {start, 1, Ease::inOut}, {start + fadeTime, 0, Ease::inOut}});
        }
    }
    Node& curtain = parent.add<scene::Fill>({0, 0, scene::wideCanvasSize.x, scene::wideCanvasSize.y}, Color{0x0b0d13});
    clip.move(curtain, Property::opacity, std::move(darkness));
    return clip;
}

void stageMoment(const Shot& shot, float time, Node& parent) {
    Set(shot, parent).arrange(time);
}

} // namespace stage::films
