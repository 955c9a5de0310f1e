// The scene layer by itself: clips, tweens, the hit test and what a watcher is told.
#include "scene/scene.h"
#include "scene/video_player.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

using testing::ElementsAre;

class Canvas : public testing::Test {
protected:
    Clip::Handler note(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }

    Button& addButton(Node& parent, Box box, const std::string& name) {
        auto& button = parent.add<Button>(box, name);
        button.onTap(note(name));
        return button;
    }

    void tap(Vec2 point) {
        scene.press(0, point);
        scene.release(0, point);
    }

    Scene scene;
    Screen& screen = scene.addScreen("here", {});
    Animator& animator = scene.addAnimator();
    Node& node = screen.add();
    std::vector<std::string> events;
};

TEST_F(Canvas, AClipThatInterruptsAnotherCompletesItFirst) {
    animator.define("open", 1)
        .move(node, Property::x, 0, 100, Ease::linear)
        .atEnd(note("unlock"))
        .atStart(note("lock"));
    animator.define("popup", 1).atStart(note("popup"));

    animator.play("open");
    scene.advance(0.25F);
    EXPECT_EQ(node.position().x, 25);
    animator.play("popup");

    EXPECT_EQ(node.position().x, 100);
    EXPECT_THAT(events, ElementsAre("lock", "unlock", "popup"));
}

TEST_F(Canvas, AStoppedClipFiresNothing) {
    animator.define("countdown", 1).atEnd(note("time is up"));
    animator.define("other", 1);
    animator.play("countdown");
    animator.stop("other");
    EXPECT_TRUE(animator.playing());

    animator.stop("countdown");
    scene.advance(5);
    animator.play("other");
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Canvas, AnEndEventMayPlayTheNextClipEvenInALongFrame) {
    animator.define("first", 1).at(0.5F, note("middle")).atEnd([this] { animator.play("second"); });
    animator.define("second", 1).atStart(note("start")).atEnd(note("end"));
    animator.play("first");

    scene.advance(100);
    EXPECT_THAT(events, ElementsAre("middle", "start"));
    scene.advance(1);
    EXPECT_THAT(events, ElementsAre("middle", "start", "end"));
    EXPECT_FALSE(scene.moving());
}

TEST_F(Canvas, ANewTweenReplacesOnlyThatOfItsOwnProperty) {
    scene.tweens().start(node, Property::x, 100, 1, Ease::linear, note("replaced"));
    scene.tweens().start(node, Property::y, 40, 1, Ease::linear, note("y"));
    scene.advance(0.5F);
    scene.tweens().start(node, Property::x, 0, 1, Ease::linear, note("x"));

    scene.advance(0.5F);
    EXPECT_EQ(node.position(), (Vec2{25, 40}));
    scene.advance(0.5F);
    EXPECT_THAT(events, ElementsAre("y", "x"));
}

TEST_F(Canvas, ATapGoesToTheTopmostThingThatCanTakeOrSwallowIt) {
    addButton(screen, {0, 0, 100, 100}, "under");
    Button& over = addButton(screen, {0, 0, 100, 100}, "over");
    addButton(over, {200, 0, 50, 50}, "child");
    screen.add<Image>({0, 0, 100, 100});
    addButton(scene.addScreen("elsewhere", {2000, 0}), {0, 0, 100, 100}, "off camera");

    tap({});
    over.lock();
    tap({});
    tap({200, 0});
    over.set(Property::turn, 91);
    tap({});
    over.set(Property::turn, 0);
    over.hide();
    tap({});
    tap({200, 0});
    screen.add<Panel>({0, 0, 100, 100});
    tap({});

    EXPECT_THAT(events, ElementsAre("over", "child", "under", "under"));
}

TEST_F(Canvas, AButtonFiresOnlyIfTheFingerLiftsOverItWhileItIsLive) {
    Button& button = addButton(screen, {0, 0, 100, 100}, "tap");
    scene.press(0, {});
    EXPECT_TRUE(button.pressed());
    scene.release(0, {60, 0});
    scene.press(0, {});
    button.setEnabled(false);
    scene.release(0, {});
    EXPECT_THAT(events, testing::IsEmpty());

    button.setEnabled(true);
    button.fireOnPress();
    scene.press(0, {});
    scene.press(1, {});
    scene.release(0, {});
    EXPECT_THAT(events, ElementsAre("tap", "tap"));
}

// A handler may take its own button off the screen, as a panel that closes itself would: the tap ends there, and what
// the press answered lapses with the button, for a button that fires as the finger lands and one that waits for it to
// lift.
TEST_F(Canvas, ATapEndsWithTheHandlerThatFreesItsButton) {
    for (const bool onPress : {false, true}) {
        SCOPED_TRACE(onPress ? "fires on press" : "fires on release");
        events.clear();
        Node& panel = screen.add();
        Button& closer = addButton(panel, {0, 0, 100, 100}, "closes");
        closer.onTap([&panel] { panel.removeChildren(); });
        closer.onTap(note("after it went"));
        if (onPress)
            closer.fireOnPress();
        const auto taken = scene.press(0, {});
        scene.release(0, {});
        EXPECT_THAT(events, ElementsAre("closes"));
        EXPECT_TRUE(taken.expired()) << "the press still answers the button that went";
    }
}

TEST_F(Canvas, AButtonThatComesUpUnderASteadyFingerWaitsForItAMoment) {
    constexpr float pace = 0.3F;
    Button& next = addButton(screen, {0, 0, 200, 100}, "next");
    addButton(screen, {85, 0, 90, 100}, "beside");
    Button& choice = addButton(screen, {0, 0, 80, 80}, "choice");
    Button& buy = addButton(screen, {0, 0, 80, 80}, "buy");
    buy.makeIrrevocable();
    choice.hide();
    buy.hide();
    const auto tapFor = [&](float seconds, Vec2 point = {30, 10}) {
        for (float time = 0; time < seconds; time += pace) {
            tap(point);
            scene.advance(pace);
        }
    };

    tap({});
    next.hide();
    choice.show();
    scene.advance(0.1F);
    EXPECT_TRUE(choice.waiting()) << "it does not show that it waits";
    tap({30, 10});
    scene.advance(0.1F);
    EXPECT_NE(choice.nudge(), 0) << "a held tap left no trace";
    tapFor(0.6F);
    EXPECT_THAT(events, ElementsAre("next")) << "it took a hurried tap at once";
    scene.advance(0.1F);
    tap({30, 10});
    EXPECT_THAT(events, ElementsAre("next", "choice")) << "a while on view, it takes even a hurried tap";
    EXPECT_FALSE(choice.waiting());
    EXPECT_EQ(choice.nudge(), 0);
    tap({50, 0}); // What was on view already takes every tap, however close.
    EXPECT_EQ(events.back(), "beside");

    // Coins are spent only by a finger that has rested.
    events.clear();
    choice.hide();
    buy.show();
    tapFor(3);
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_TRUE(buy.waiting());
    EXPECT_NEAR(scene.restNeededAt({30, 10}), 0.5F, 0.01F) << "it asks for more than one rest";
    scene.advance(SteadyFinger::rest);
    EXPECT_FALSE(buy.waiting()) << "it does not light up once it would take the finger";
    tap({30, 10});
    EXPECT_THAT(events, ElementsAre("buy"));

    // A finger that moves has looked.
    events.clear();
    buy.hide();
    choice.show();
    tap({120, -30});
    choice.hide();
    buy.show();
    tap({0, 0});
    EXPECT_THAT(events, ElementsAre("beside", "buy"));
}

TEST_F(Canvas, WhatAFingerHammersOrReadsOnTakesEveryTap) {
    constexpr std::array rhythm{0.25F, 0.6F, 0.4F, 0.55F, 0.3F, 0.75F};
    const auto tapInTime = [&](Vec2 point) {
        for (const float pause : rhythm) {
            tap(point);
            scene.advance(pause);
        }
    };
    Button& pad = addButton(screen, {0, 0, 200, 100}, "pad");
    pad.fireOnPress();
    Button& line = addButton(screen, {0, 0, 200, 100}, "line");
    Button& nextLine = addButton(screen, {0, 0, 200, 100}, "next line");
    line.hide();
    nextLine.hide();
    line.readOn();
    nextLine.readOn();

    tap({});
    pad.hide();
    line.show();
    tap({}); // Not the same box as the pad's.
    scene.advance(SteadyFinger::rest);
    pad.show();
    line.hide();
    tapInTime({}); // A pad that comes up under a finger is hammered at once.
    pad.hide();
    line.show();
    scene.advance(SteadyFinger::rest);
    tap({});
    line.hide();
    nextLine.show();
    tapInTime({});
    EXPECT_THAT(events, ElementsAre("pad", "pad", "pad", "pad", "pad", "pad", "pad", "line", "next line", "next line",
                                    "next line", "next line", "next line", "next line"));

    // The last line opens a fight: its pad comes up under the finger that reads, and takes that finger at once.
    events.clear();
    nextLine.hide();
    pad.show();
    tapInTime({});
    EXPECT_THAT(events, ElementsAre("pad", "pad", "pad", "pad", "pad", "pad"));
}

TEST_F(Canvas, WhatTheFingerCouldNotSeeNearItHasComeUpOnceSeenAndWhatItHasTakenATapBesideWasSeen) {
    addButton(screen, {0, 0, 200, 100}, "next");
    Button& choice = addButton(screen, {130, 0, 60, 60}, "choice");
    Panel& cover = screen.add<Panel>({130, 0, 70, 70});
    tap({60, 0});
    cover.hide();
    scene.advance(0.1F);
    tap({110, 0}); // Close enough to be the same spot.
    EXPECT_THAT(events, ElementsAre("next")) << "what lay under a cover counts as on view already";
    EXPECT_TRUE(choice.waiting());

    // A tap that the next box takes there is a look at all that stands beside it.
    tap({60, 0});
    tap({110, 0});
    EXPECT_THAT(events, ElementsAre("next", "next", "choice"));
}

// A button that takes no tap anyway, locked while a clip moves or switched off, holds nothing and shows nothing of the
// steady finger; once it would take a tap, it shows that it waits.
TEST_F(Canvas, AButtonThatTakesNoTapShowsNothingOfTheSteadyFinger) {
    addButton(screen, {0, 0, 200, 100}, "next");
    Button& choice = addButton(screen, {0, 0, 80, 80}, "choice");
    choice.hide();
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "switched off");
        events.clear();
        tap({});
        choice.show();
        if (locked)
            choice.lock();
        else
            choice.setEnabled(false);
        scene.advance(0.1F);
        tap({});
        scene.advance(0.1F);
        EXPECT_FALSE(choice.waiting());
        EXPECT_EQ(choice.nudge(), 0);
        choice.unlock();
        choice.setEnabled(true);
        scene.advance(0.1F);
        EXPECT_TRUE(choice.waiting()) << "it does not show that it waits once it takes taps";
        tap({});
        scene.advance(0.1F);
        EXPECT_NE(choice.nudge(), 0);
        EXPECT_THAT(events, ElementsAre("next"));
        scene.advance(SteadyFinger::rest);
        choice.hide();
    }
}

// A film frees its nodes when it is stopped. What the finger noted of a button that goes is let go with it, and a
// button made later, wherever it lies in memory, is new to the finger.
TEST_F(Canvas, AButtonThatGoesIsForgottenAndOneMadeInItsPlaceHasComeUp) {
    Node& reel = screen.add();
    addButton(reel, {0, 0, 100, 100}, "first");
    tap({});
    scene.press(0, {});
    reel.removeChildren();
    scene.release(0, {});
    scene.advance(0.1F);
    Button& second = addButton(reel, {0, 0, 100, 100}, "second");
    scene.advance(0.1F);
    tap({});
    EXPECT_THAT(events, ElementsAre("first")) << "a button made after one went counts as on view already";
    EXPECT_TRUE(second.waiting());
}

// On a device a finger lands between frames. A finger that taps every 0.79 s has not rested, in whichever frame its
// taps land: a choice that comes up under it holds its next tap, and takes the one after, within a second and a half.
TEST(SteadyFinger, IsTimedBetweenFramesByTheDevicesWatch) {
    constexpr double frame = 1.0 / 60;
    constexpr double pace = 0.79;
    for (const double phase : {0.001, 0.004, 0.008, 0.012}) {
        SCOPED_TRACE(phase);
        Scene scene;
        Screen& screen = scene.addScreen("here", {});
        std::vector<std::string> taken;
        Button& next = screen.add<Button>({0, 0, 200, 100}, "next");
        Button& choice = screen.add<Button>({0, 0, 80, 80}, "choice");
        for (Button* button : {&next, &choice})
            button->onTap([&taken, button] { taken.push_back(button->name()); });
        choice.hide();
        double watch = 0;
        scene.timeFingersBy([&watch] { return watch; });

        const auto tapTime = [&](int tap) { return phase + pace * tap; };
        int taps = 0;
        std::optional<double> cameUp;
        for (int frames = 1; taps < 5; ++frames) {
            for (; tapTime(taps) < frames * frame; ++taps) {
                watch = tapTime(taps);
                scene.press(0, {});
                scene.release(0, {});
            }
            // It comes up a little after the third tap, so the fourth comes early in its life.
            if (!cameUp && taps == 3 && tapTime(2) + 0.2 < frames * frame) {
                next.hide();
                choice.show();
                cameUp = frames * frame;
            }
            watch = frames * frame;
            scene.advance(static_cast<float>(frame));
        }
        ASSERT_TRUE(cameUp);
        EXPECT_THAT(taken, ElementsAre("next", "next", "next", "choice")) << "it took its first tap";
        EXPECT_LE(tapTime(4) - *cameUp, 1.5);
    }
}

// A touch may reach the game a while after it landed, as when the game stalls, and the device stamps it by a clock
// of its own that started elsewhere. Each tap counts from where it landed: a finger that taps every 0.7 s has not
// rested, however late one of its taps came, and after a true rest it has, however promptly that tap came. So the
// irrevocable button that came up under it waits for the rest, neither more nor less, and when the stamps start anew
// their taps go on being timed as they land.
TEST(SteadyFinger, TimesEachTouchWhereTheDevicesStampSaysItLanded) {
    struct Touch {
        double landed;
        /// How long after it landed it reached the game, with no frame between.
        double late;
        bool taken;
    };
    // The vow comes up just after the first tap.
    constexpr std::array touches{Touch{0, 0, true}, Touch{0.7, 0.4, false}, Touch{1.4, 0, false},
                                 Touch{2.1, 0.3, false}, Touch{3.0, 0, true}};
    for (const double stampsRestartAt : {99.0, 1.2, 2.5}) {
        SCOPED_TRACE(stampsRestartAt);
        Scene scene;
        Screen& screen = scene.addScreen("here", {});
        Button& vow = screen.add<Button>({0, 0, 100, 100}, "vow");
        vow.makeIrrevocable();
        vow.hide();
        int taken = 0;
        vow.onTap([&taken] { ++taken; });
        Button& next = screen.add<Button>({0, 0, 100, 100}, "next");
        next.onTap([&] {
            next.hide();
            vow.show();
        });
        double watch = 5000;
        scene.timeFingersBy([&watch] { return watch; });
        double previous = 0;
        for (const Touch& touch : touches) {
            for (; watch + 1.0 / 60 < 5000 + touch.landed; watch += 1.0 / 60)
                scene.advance(1.0F / 60);
            watch = 5000 + touch.landed + touch.late;
            const double stamp = touch.landed < stampsRestartAt ? 70 + touch.landed : touch.landed - stampsRestartAt;
            const int before = taken;
            scene.press(0, {}, stamp);
            scene.release(0, {});
            EXPECT_EQ(taken > before || touch.landed == 0, touch.taken)
                << "the tap at " << touch.landed << ", " << touch.landed - previous << " s after the one before";
            previous = touch.landed;
        }
    }
}

TEST_F(Canvas, SettingANodeToTheValueThatItHasTellsNobody) {
    struct Counter : Watcher {
        int changes = 0;
        void nodeChanged(Change /*change*/) override { ++changes; }
        void nodeDestroyed() override {}
    } counter;
    Label label({}, {}, "40");
    label.watch(&counter);

    label.setText("40");
    label.moveTo({});
    EXPECT_EQ(counter.changes, 0);
    label.setText("10");
    EXPECT_EQ(counter.changes, 1);
}

TEST_F(Canvas, AVideoHoldsItsLastFrameStartsOverAndFreesItsNodes) {
    auto& video = screen.add<VideoPlayer>({}, "film", animator,
                                          [](Node& stage) { return Clip(2).move(stage.add(), Property::x, 10, 20); });
    const auto actor = [&] { return video.children().at(0)->position().x; };
    video.play();
    scene.advance(60);
    EXPECT_EQ(actor(), 20);
    video.play();
    EXPECT_EQ(actor(), 10);

    video.stop();
    scene.advance(1);
    EXPECT_THAT(video.children(), testing::IsEmpty());
}

} // namespace
} // namespace scene
