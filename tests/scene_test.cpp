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

TEST_F(Canvas, AButtonThatComesUpUnderASteadyFingerWaitsForItToRest) {
    constexpr std::array rhythm{0.25F, 0.6F, 0.4F, 0.55F, 0.3F, 0.6F};
    Button& next = addButton(screen, {0, 0, 200, 100}, "next");
    Button& choice = addButton(screen, {0, 0, 100, 100}, "choice");
    Button& beside = addButton(screen, {300, 0, 100, 100}, "beside");
    choice.hide();
    beside.hide();
    const auto tapInTime = [&](Vec2 point) {
        for (const float pause : rhythm) {
            tap(point);
            scene.advance(pause);
        }
    };

    tapInTime({});
    next.hide();
    choice.show();
    beside.show();
    tapInTime({30, 10});
    EXPECT_THAT(events, ElementsAre("next", "next", "next", "next", "next", "next"));

    scene.advance(0.4F); // A second after the last tap.
    tap({30, 10});
    tap({300, 0}); // A finger that moves has looked.
    EXPECT_THAT(events, testing::Contains("choice").Times(1));
    EXPECT_EQ(events.back(), "beside");

    // What a finger hammers on purpose counts every time.
    events.clear();
    beside.hide();
    choice.fireOnPress();
    tap({});
    choice.hide();
    next.fireOnPress();
    next.show();
    tapInTime({});
    EXPECT_THAT(events, ElementsAre("choice", "next", "next", "next", "next", "next", "next"));

    // One dialog box after another goes on with the reading.
    events.clear();
    next.hide();
    Button& line = addButton(screen, {0, 0, 200, 100}, "line");
    Button& nextLine = addButton(screen, {0, 0, 200, 100}, "next line");
    line.readOn();
    nextLine.readOn();
    nextLine.hide();
    scene.advance(1);
    tap({});
    line.hide();
    nextLine.show();
    tapInTime({});
    EXPECT_THAT(events,
                ElementsAre("line", "next line", "next line", "next line", "next line", "next line", "next line"));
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
