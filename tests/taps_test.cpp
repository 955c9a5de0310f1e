// Where a finger lands and what takes it: the size of what it can hit, and a reader's steady tapping at one spot.
#include "tests/play.h"
#include "tools/tour.h"

#include <fmt/format.h>

#include <set>

namespace tests {
namespace {

using scene::Scene;
using scene::Vec2;
using testing::IsEmpty;

/// An uneven rhythm, from hurried to unhurried, of a reader who taps through lines without looking.
constexpr std::array rhythm{0.25, 0.6, 0.4, 0.55, 0.3, 0.45};

/// Taps at one spot in that rhythm for a while, and answers what `offered` was after each tap.
std::vector<bool> tapSteadily(Play& play, Vec2 spot, const std::function<bool()>& offered) {
    constexpr int taps = 40;
    std::vector<bool> seen;
    for (int tap = 0; tap < taps; ++tap) {
        play.player().tapAt(spot);
        play.player().wait(rhythm.at(static_cast<std::size_t>(tap) % rhythm.size()));
        seen.push_back(offered());
    }
    return seen;
}

struct Area {
    Vec2 middle;
    Vec2 half;

    explicit Area(const scene::Node& node) : middle(Scene::middleOf(node)), half(Scene::sizeOf(node) * 0.5F) {}

    /// Its point nearest to the spot, a little inside its edge.
    Vec2 nearest(Vec2 spot) const {
        constexpr float margin = 10;
        return {std::clamp(spot.x, middle.x - half.x + margin, middle.x + half.x - margin),
                std::clamp(spot.y, middle.y - half.y + margin, middle.y + half.y - margin)};
    }
};

struct Menu {
    const char* name;
    Save save;
    game::Operation map;
    /// The building on the map, and the name of the chapter's next button.
    const char* chapter;
    /// The choice that comes up once the lines are read.
    const char* choice;
};

Save withMoney(Save save) {
    save.money = 9000;
    save.crystal = 90;
    return save;
}

const Menu menus[] = {
    {"Camp", withMoney(saveAs(lisset, 3)), &Game::Map0, "Story0", "Story0_shop"},
    {"CampTraining", withMoney(saveAs(lisset, 3)), &Game::Map0, "Story0", "Story0_training"},
    {"Outfitter", withMoney(saveAs(dravo, 3)), &Game::Map3, "Story6", "Story6_shop"},
    {"Persuasion", saveAs(pello, 3), &Game::Map0, "Story1", "Story1_menu2"},
    {"ClassRoom", saveAs(tovan, 6), &Game::Map0, "Story2", "Action15"},
};

void PrintTo(const Menu& menu, std::ostream* out) {
    *out << menu.name;
}

void walkIn(Play& play, const Menu& menu) {
    (play.game().*menu.map)();
    play.player().settle();
    play.tap(menu.chapter);
}

class EachMenu : public testing::TestWithParam<Menu> {};

INSTANTIATE_TEST_SUITE_P(Menus, EachMenu, testing::ValuesIn(menus), [](const auto& menu) { return menu.param.name; });

// A reader taps the dialog box where the choice will stand, or as near it as the box goes.
TEST_P(EachMenu, IsNotPickedByTheTapsThatReadTheLinesButByTheNextDeliberateOne) {
    const Menu& menu = GetParam();
    Play scout(menu.save);
    walkIn(scout, menu);
    ASSERT_TRUE(scout.canTap(menu.chapter));
    const Area box(*scout.player().button(menu.chapter));
    scout.readOn();
    const scene::Button* choice = scout.player().button(menu.choice);
    ASSERT_TRUE(choice) << menu.choice << " is not offered";
    const Vec2 spot = box.nearest(Scene::middleOf(*choice));

    Play play(menu.save);
    walkIn(play, menu);
    const auto offered = [&] { return play.screen() == menu.chapter && play.canTap(menu.choice); };
    const std::vector<bool> seen = tapSteadily(play, spot, offered);
    // Once up, the choice stays up: it went away only if a tap picked it.
    const auto cameUp = std::ranges::find(seen, true);
    ASSERT_NE(cameUp, seen.end()) << "the taps did not read all the lines";
    EXPECT_EQ(std::find(cameUp, seen.end(), false), seen.end()) << "a steady tap picked " << menu.choice;

    play.player().wait(1);
    play.player().tapAt(Scene::middleOf(*choice));
    play.player().settle();
    EXPECT_FALSE(offered()) << "a deliberate tap did not pick " << menu.choice;
}

// The offers come up over the spot where the finger chose to browse them.
TEST(Shop, SellsNothingToTheTapsThatOpenedItButToTheNextDeliberateOne) {
    const Menu& camp = menus[0];
    Play scout(camp.save);
    walkIn(scout, camp);
    scout.readOn();
    const Area browse(*scout.player().button("Story0_shop"));
    scout.tap("Story0_shop");
    std::optional<Vec2> spot;
    for (const scene::Button* offer : scout.player().buttons()) {
        if (const Vec2 middle = Scene::middleOf(*offer);
            offer->name().starts_with("Story0_item") && browse.nearest(middle) == middle)
            spot = middle;
    }
    ASSERT_TRUE(spot) << "no offer comes up where the shop was chosen";

    Play play(camp.save);
    walkIn(play, camp);
    play.readOn();
    play.player().wait(1);
    const Save before = play.saved();
    const auto browsing = [&] { return play.canTap("Story0_exit") && play.saved() == before; };
    const std::vector<bool> seen = tapSteadily(play, *spot, browsing);
    const auto opened = std::ranges::find(seen, true);
    ASSERT_NE(opened, seen.end()) << "the first tap did not open the shop";
    EXPECT_EQ(std::find(opened, seen.end(), false), seen.end()) << "a steady tap bought an offer";

    play.player().wait(1);
    play.player().tapAt(*spot);
    play.player().settle();
    EXPECT_NE(play.saved(), before) << "a deliberate tap bought nothing";
}

TEST(Taps, EveryButtonOnEverySightIsAFingerWideEachWay) {
    constexpr float finger = 80;
    Play play;
    std::set<std::string> small;
    tools::tour(play.session(), Language::portu, [&](const std::string& sight) {
        for (const scene::Button* button : play.player().buttons()) {
            if (const Vec2 extent = Scene::sizeOf(*button); std::min(extent.x, extent.y) < finger)
                small.insert(fmt::format("{} on {}: {:.0f} x {:.0f}", button->name(), sight, extent.x, extent.y));
        }
    });
    EXPECT_THAT(small, IsEmpty());
}

} // namespace
} // namespace tests
