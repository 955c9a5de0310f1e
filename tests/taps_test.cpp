// Where a finger lands and what takes it: the size of what it can hit, and a reader's steady tapping at one spot.
#include "tests/play.h"
#include "tools/tour.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

namespace tests {
namespace {

using scene::Button;
using scene::Scene;
using scene::SteadyFinger;
using scene::Vec2;
using testing::IsEmpty;

struct Area {
    Vec2 middle;
    Vec2 half;

    explicit Area(const scene::Node& node) : middle(Scene::middleOf(node)), half(Scene::sizeOf(node) * 0.5F) {}

    /// Its point nearest to the spot, a little inside its edge.
    Vec2 nearest(Vec2 spot, float margin = 10) const {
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
    /// How the names of the choice's buttons begin: a menu, or the way on at the end of the film that the lines lead
    /// into.
    const char* choice;
    /// It comes up within the reach of a finger that reads the lines; if not, that finger never takes it.
    bool underTheReader = true;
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
    {"ClassRoom", saveAs(tovan, 6), &Game::Map0, "Story2", "Action15"},
    {"FilmsEnd", saveAs(dravo, 0), &Game::Map3, "Story4", "SkipVideo"},
    // The persuasion's answers stand clear of the dialog box, so a finger that reads the lines never lands on them.
    {"Persuasion", saveAs(pello, 3), &Game::Map0, "Story1", "Story1_menu", false},
};

bool ofChoice(const Button* button, std::string_view choice) {
    return button && button->name().starts_with(choice);
}

void PrintTo(const Menu& menu, std::ostream* out) {
    *out << menu.name;
}

void walkIn(Play& play, const Menu& menu) {
    if (menu.map == &Game::Map3 && play.game().quest[dravo] == 0) {
        play.game().Story4(); // The captain's first lines open by themselves.
    } else {
        (play.game().*menu.map)();
        play.player().settle();
        play.tap(menu.chapter);
    }
    play.player().settle();
}

/// Where a reader's finger taps the dialog box so that the choice comes up under it: the box's point nearest the
/// choice, found by reading on once beforehand.
Vec2 spotOf(const Menu& menu) {
    Play scout(menu.save);
    walkIn(scout, menu);
    const Area box(*scout.player().button(menu.chapter));
    scout.readOn();
    scout.player().settle();
    std::optional<Vec2> spot;
    const auto away = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    for (const Button* button : scout.player().buttons()) {
        const Vec2 middle = Scene::middleOf(*button);
        if (ofChoice(button, menu.choice) && (!spot || away(box.nearest(middle), middle) < away(*spot, middle)))
            spot = box.nearest(middle);
    }
    if (!spot)
        throw std::runtime_error(std::string(menu.choice) + " is not offered");
    return *spot;
}

/// Whether the choice can be hit anywhere within the finger's reach of the spot, whether or not it would act yet.
bool underFinger(Play& play, Vec2 spot, std::string_view choice) {
    return std::ranges::any_of(play.player().onView<Button>(), [&](const Button* button) {
        const Vec2 nearest = Area(*button).nearest(spot, 1);
        return ofChoice(button, choice) &&
               std::hypot(nearest.x - spot.x, nearest.y - spot.y) <= SteadyFinger::spotRadius &&
               play.session().scene().hit(nearest) == button;
    });
}

struct Steadily {
    /// How long after it came up under the finger the choice took a tap, if it did.
    std::optional<double> takenAfter;
    /// Whether a tap that the choice held went unseen: it did not stand dimmed as the tap came, or did not sway in
    /// the frame after.
    bool heldInSilence = false;
    /// Whether it stood dimmed or swayed while it was locked or switched off, and so would have taken no tap anyway.
    bool guardedWhileDead = false;
};

/// Taps the spot at a steady pace from the first line on, until the choice takes a tap.
Steadily tapSteadily(Play& play, Vec2 spot, std::string_view choice, double pace) {
    constexpr double longest = 60;
    Steadily seen;
    std::optional<double> cameUp;
    for (double time = 0; time < longest;) {
        const Button* taken = play.player().tapAt(spot).lock().get();
        if (ofChoice(taken, choice)) {
            seen.takenAfter = time - cameUp.value_or(time);
            return seen;
        }
        const auto* under = scene::as<Button>(play.session().scene().hit(spot));
        const Button* held = !taken && ofChoice(under, choice) && under->clickable() ? under : nullptr;
        seen.heldInSilence |= held && !held->waiting();
        for (const double next = time + pace; time < next; time += tools::frameTime) {
            play.player().wait(tools::frameTime);
            if (!cameUp && underFinger(play, spot, choice))
                cameUp = time;
            // A held tap is seen at once: the choice stands dimmed as the finger lands, and sways in the next frame.
            if (const Button* sways = std::exchange(held, nullptr))
                seen.heldInSilence |= sways->nudge() == 0;
            for (const Button* button : play.player().onView<Button>()) {
                if (ofChoice(button, choice) && !button->clickable())
                    seen.guardedWhileDead |= button->waiting() || button->nudge() != 0;
            }
        }
    }
    return seen;
}

class EachMenu : public testing::TestWithParam<std::tuple<Menu, double>> {};

INSTANTIATE_TEST_SUITE_P(
    Menus, EachMenu, testing::Combine(testing::ValuesIn(menus), testing::Values(0.25, 0.4, 0.5, 0.6, 0.7, 0.75, 0.78)),
    [](const auto& pace) {
        return fmt::format("{}Every{:.0f}ms", std::get<0>(pace.param).name, std::get<1>(pace.param) * 1000);
    });

// A reader taps the dialog box where the choice will stand, or as near it as the box goes, through the lines and on.
// No tap in the choice's first moment picks it, yet an impatient finger of any pace gets it soon after, and is never
// left guessing. A choice that stands clear of the box is never picked by that finger.
TEST_P(EachMenu, IsNotPickedByTheTapsThatReadTheLinesButSoonAfter) {
    /// How long a choice holds a finger that has not rested, and the longest that such a finger waits for it.
    constexpr double held = 0.7;
    constexpr double longestWait = 1.5;
    const auto& [menu, pace] = GetParam();
    const Vec2 spot = spotOf(menu);
    Play play(menu.save);
    walkIn(play, menu);
    const Steadily seen = tapSteadily(play, spot, menu.choice, pace);
    EXPECT_FALSE(seen.guardedWhileDead) << menu.choice << " showed that it waited while it took no tap anyway";
    if (!menu.underTheReader) {
        EXPECT_FALSE(seen.takenAfter) << "a steady finger took " << menu.choice;
        return;
    }
    ASSERT_TRUE(seen.takenAfter) << "a steady finger never got " << menu.choice;
    EXPECT_GE(*seen.takenAfter, held) << "a steady tap picked " << menu.choice << " at once";
    EXPECT_LE(*seen.takenAfter, longestWait + tools::frameTime) << "the finger waited too long";
    EXPECT_FALSE(seen.heldInSilence) << menu.choice << " held a tap without showing it";
}

/// Taps the spot ten times a second until the choice stands right under it, ready for a tap.
void tapUntilUnder(Play& play, Vec2 spot, const Menu& menu) {
    constexpr int longest = 3600;
    constexpr int framesApart = 6;
    const auto ready = [&] {
        return play.canTap(menu.choice) && ofChoice(scene::as<Button>(play.session().scene().hit(spot)), menu.choice);
    };
    for (int frame = 0; !ready(); ++frame) {
        ASSERT_LT(frame, longest) << menu.choice << " never came up under the finger";
        if (frame % framesApart == 0) {
            ASSERT_FALSE(ofChoice(play.player().tapAt(spot).lock().get(), menu.choice))
                << "a hurried tap took " << menu.choice;
        }
        play.player().wait(tools::frameTime);
    }
}

// As the choice comes up, the finger that is still tapping is held; after a rest of 0.8 s, or after any time away
// from the game however little its clock has moved, the same tap takes it at once.
TEST(Menus, TakeATapAtOnceAfterTheFingerHasRestedOrBeenAway) {
    enum class Rest { none, aWhile, away };
    for (const Rest rest : {Rest::none, Rest::aWhile, Rest::away}) {
        for (const Menu& menu : menus) {
            if (!menu.underTheReader)
                continue;
            SCOPED_TRACE(fmt::format("{}, rested {}", menu.name, static_cast<int>(rest)));
            const Vec2 spot = spotOf(menu);
            Play play(menu.save);
            walkIn(play, menu);
            tapUntilUnder(play, spot, menu);
            const auto* choice = scene::as<Button>(play.session().scene().hit(spot));
            ASSERT_TRUE(choice->waiting()) << "it did not stand dimmed for the hurried finger";
            if (rest == Rest::aWhile)
                play.player().wait(0.8);
            if (rest == Rest::away) {
                play.session().pause(true);
                play.session().pause(false);
            }
            EXPECT_EQ(choice->waiting(), rest == Rest::none) << "it still stands dimmed for a finger that has rested";
            EXPECT_EQ(ofChoice(play.player().tapAt(spot).lock().get(), menu.choice), rest != Rest::none);
        }
    }
}

/// The card game's first level, with its rules put away and its cards dealt face down.
struct CardTable : Play {
    CardTable() : Play(saveAs(tovan, 6)) {
        game().Action15();
        player().settle();
        tap("HideInfo");
        player().wait(2.1);
    }
    scene::Button* card(std::size_t number) { return game().memorial.item.at(number); }
};

// Cards that lie side by side on the table the whole time take every tap, however close and quick.
TEST(Taps, NeighboursThatWereOnViewTakeEveryTap) {
    struct Neighbours {
        std::size_t first;
        std::size_t second;
        float apart;
    };
    // Cards 0 and 1 lie side by side, cards 0 and 4 one above the other.
    for (const auto [first, second, apart] : {Neighbours{0, 1, 36}, Neighbours{0, 1, 46}, Neighbours{0, 1, 56},
                                              Neighbours{1, 0, 40}, Neighbours{0, 4, 36}, Neighbours{0, 4, 56}}) {
        SCOPED_TRACE(fmt::format("cards {} and {}, {} apart", first, second, apart));
        CardTable play;
        const Area from(*play.card(first));
        const Area to(*play.card(second));
        const Vec2 toward{to.middle.x - from.middle.x, to.middle.y - from.middle.y};
        const float length = std::hypot(toward.x, toward.y);
        const Vec2 way = toward * (1 / length);
        // The first tap lands so near the first card's edge that the second, `apart` further on, is on its neighbour.
        const float edge = std::abs(way.x) * from.half.x + std::abs(way.y) * from.half.y;
        const Vec2 firstTap = from.middle + way * (edge - apart / 2);
        const Vec2 secondTap = firstTap + way * apart;
        ASSERT_EQ(play.session().scene().hit(secondTap), play.card(second));
        EXPECT_EQ(play.player().tapAt(firstTap).lock().get(), play.card(first));
        play.player().wait(0.45);
        EXPECT_EQ(play.player().tapAt(secondTap).lock().get(), play.card(second));
    }
}

// After a mismatch both cards turn back, facing away for a moment, while the next turn may begin at once beside them.
// They lie on the table the whole time, so they take every tap that the card locks allow.
TEST(Taps, ACardTurningBackAsTheNextTapLandsIsStillOnView) {
    for (const double delay : {0.45, 0.5, 0.6}) {
        SCOPED_TRACE(fmt::format("{} s after the tap beside it", delay));
        CardTable play;
        // Cards 0 and 1 lie side by side; two even cards never match.
        const Area left(*play.card(0));
        const Vec2 onLeft = left.middle + Vec2{left.half.x - 18, 0};
        const Vec2 onRight = onLeft + Vec2{36, 0};
        ASSERT_EQ(play.session().scene().hit(onRight), play.card(1));

        ASSERT_EQ(play.player().tapAt(Scene::middleOf(*play.card(2))).lock().get(), play.card(2));
        play.player().wait(0.45);
        ASSERT_EQ(play.player().tapAt(onLeft).lock().get(), play.card(0));
        play.player().wait(0.45);
        ASSERT_TRUE(play.card(0)->facesAway()) << "card 0 has turned back already";
        ASSERT_EQ(play.player().tapAt(onRight).lock().get(), play.card(1));
        play.player().wait(delay);
        EXPECT_EQ(play.player().tapAt(onLeft).lock().get(), play.card(0));
    }
}

// The offers come up over the spot where the finger chose to browse them, and they cost coins.
TEST(Shop, SellsNothingToTheTapsThatOpenedItButToTheNextDeliberateOne) {
    /// An uneven rhythm, from hurried to unhurried, of a reader who taps through lines without looking.
    constexpr std::array rhythm{0.25, 0.6, 0.4, 0.55, 0.3, 0.45, 0.75};
    const Menu& camp = menus[0];
    Play scout(camp.save);
    walkIn(scout, camp);
    scout.readOn();
    const Area browse(*scout.player().button("Story0_shop"));
    scout.tap("Story0_shop");
    std::optional<Vec2> spot;
    for (const Button* offer : scout.player().buttons()) {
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
    std::vector<bool> browsing;
    for (std::size_t tap = 0; tap < 40; ++tap) {
        play.player().tapAt(*spot);
        play.player().wait(rhythm.at(tap % rhythm.size()));
        browsing.push_back(play.canTap("Story0_exit") && play.saved() == before);
    }
    const auto opened = std::ranges::find(browsing, true);
    ASSERT_NE(opened, browsing.end()) << "the first tap did not open the shop";
    EXPECT_EQ(std::find(opened, browsing.end(), false), browsing.end()) << "a steady tap bought an offer";

    play.player().wait(0.8);
    play.player().tapAt(*spot);
    play.player().settle();
    EXPECT_NE(play.saved(), before) << "a deliberate tap bought nothing";
}

/// The device's watch beside the game's clock. A frame moves both; a stall, or time away, moves the watch alone.
struct Watch {
    explicit Watch(Play& played) : play(played) {
        play.session().scene().timeFingersBy([this] { return now; });
    }
    void frames(double seconds) {
        for (auto frames = std::lround(seconds / tools::frameTime); frames > 0; --frames) {
            now += tools::frameTime;
            play.session().frame(tools::frameTime);
        }
    }

    Play& play;
    double now = 0;
};

// A finger that taps the offers every 0.78 s has not rested, even when one of its taps reaches the game late: after a
// stall of the game, or as the first tap after the game was away, with no frame since. Each tap counts from where it
// landed on the device's watch, whatever the frames did meanwhile, so a stall never turns it into a deliberate one.
TEST(Shop, SellsNothingToASteadyFingerWhoseTapReachedTheGameLate) {
    struct Late {
        const char* what;
        /// How long after the last frame the tap landed and reached the game.
        double afterFrame;
        bool away = false;
    };
    constexpr double pace = 0.78;
    const Menu& camp = menus[0];
    const Vec2 spot = [&] {
        Play scout(camp.save);
        walkIn(scout, camp);
        scout.readOn();
        const Area browse(*scout.player().button("Story0_shop"));
        scout.tap("Story0_shop");
        for (const Button* offer : scout.player().buttons()) {
            if (const Vec2 middle = Scene::middleOf(*offer);
                offer->name().starts_with("Story0_item") && browse.nearest(middle) == middle)
                return middle;
        }
        throw std::runtime_error("no offer comes up where the shop was chosen");
    }();
    for (const Late late : {Late{"a stall of 0.2 s", 0.2}, Late{"a stall of 0.5 s", 0.5},
                            Late{"the first tap after time away", 0.03, true}}) {
        SCOPED_TRACE(late.what);
        Play play(camp.save);
        walkIn(play, camp);
        play.readOn();
        Watch watch(play);
        watch.frames(1);
        const Save before = play.saved();
        if (late.away) {
            play.session().pause(true);
            watch.now += 60;
            play.session().pause(false);
        }
        watch.now += late.afterFrame;
        play.player().tapAt(spot);
        play.session().frame(static_cast<float>(late.afterFrame)); // The frame that the stall held back.
        std::optional<int> bought;
        for (int tap = 1; tap <= 4 && !bought; ++tap) {
            watch.frames(pace);
            ASSERT_TRUE(play.canTap("Story0_exit")) << "the late tap did not open the shop";
            play.player().tapAt(spot);
            if (!(play.saved() == before))
                bought = tap;
        }
        EXPECT_FALSE(bought) << "the steady finger's tap " << *bought << " after the late one bought an offer";
        watch.frames(SteadyFinger::rest);
        play.player().tapAt(spot);
        EXPECT_FALSE(play.saved() == before) << "a rested tap bought nothing";
    }
}

// Reading on through an event into the chapter that follows it: the next box takes the same finger at once.
TEST(Taps, ADialogBoxThatFollowsAnotherReadsOn) {
    Play play(saveAs(tovan, 8));
    play.game().action_game = game::Outcome::win;
    play.game().Event2();
    play.player().settle();
    const Vec2 spot = Scene::middleOf(*play.player().button("Event2"));
    std::vector<std::string> read;
    for (int tap = 0; tap < 8 && (play.screen() == "Event2" || play.screen() == "Story7"); ++tap) {
        const Button* taken = play.player().tapAt(spot).lock().get();
        ASSERT_TRUE(taken) << "a line on " << play.screen() << " held the reading finger";
        read.push_back(taken->name());
        play.player().wait(0.4);
    }
    EXPECT_THAT(read, testing::Contains("Story7"));
}

// The way on grows where the dialog box had its arrow; the next film begins with it small in its corner again.
TEST(Videos, TheNextFilmBeginsWithTheSkipInItsCorner) {
    Play play(saveAs(dravo, 0));
    play.game().Story4();
    play.player().settle();
    const Vec2 arrow = Scene::middleOf(*play.player().button("Story4")) + Vec2{548, -52};
    const auto skipAt = [&] { return Scene::middleOf(*play.player().button("SkipVideo")); };
    play.readOn();
    ASSERT_EQ(play.screen(), "Video");
    ASSERT_EQ(play.session().scene().hit(arrow), play.player().button("SkipVideo")) << "the way on grows elsewhere";
    play.tap("SkipVideo");
    play.game().quest[dravo] = 0;
    play.game().StartVideo();
    play.player().wait(0.5);
    EXPECT_GT(std::hypot(skipAt().x - arrow.x, skipAt().y - arrow.y), 400) << "the skip stays where it grew";
    play.player().wait(SteadyFinger::rest);
    play.player().tapAt(arrow);
    EXPECT_EQ(play.screen(), "Video") << "a tap at the dialog box's arrow skipped the next film";
}

// A player who finds a button still waiting for the finger after one rest says so, naming it, rather than tap on.
TEST(Player, ThrowsNamingAButtonThatKeepsTheFingerWaitingPastOneRest) {
    Play play;
    scene::Scene& scene = play.session().scene();
    Button& vow = scene.onView()->add<Button>({0, 0, 200, 200}, "vow");
    vow.makeIrrevocable();
    vow.hide();
    // Another finger keeps tapping where the button comes up, so the finger never rests there.
    scene::Animator& drummer = scene.addAnimator();
    drummer.define("beat", 0.3F).atEnd([&] {
        scene.press(1, {});
        scene.release(1, {});
        drummer.play("beat");
    });
    drummer.play("beat");
    play.player().wait(0.4);
    vow.show();
    play.player().wait(tools::frameTime);
    ASSERT_TRUE(play.player().button("vow"));
    try {
        play.player().tap("vow");
        ADD_FAILURE() << "the player tapped on without a word";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("vow"));
    }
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
