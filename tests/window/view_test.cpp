// The Qt view of the scene: every picture is there, every text fits, and the window takes fingers and notices.
#include "app/drawings.h"
#include "app/game_loop.h"
#include "game/config.h"
#include "game/story/library.h"
#include "stage/kit.h"
#include "tests/autoplayer.h"
#include "tests/bouts.h"
#include "tests/boxes.h"
#include "tools/tour.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTest>

#include <thread>

namespace tests {
namespace {

void forEachNode(scene::Node& node, const std::function<void(scene::Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children())
        forEachNode(*child, visit);
}

TEST(Pictures, AllThatTheSceneNamesAreInTheBuild) {
    Play play;
    const game::Refs& ui = play.game().ui;
    std::set<std::string> names;
    for (const auto& [name, video] : ui.videos)
        video->play();
    for (scene::Screen& screen : play.session().scene().screens()) {
        forEachNode(screen, [&](scene::Node& node) {
            if (const auto* image = scene::as<scene::Image>(&node))
                names.insert(image->sprite().name);
            if (const auto* button = scene::as<scene::Button>(&node))
                names.insert({std::string(button->skin().normal), std::string(button->skin().pressed),
                              std::string(button->skin().off)});
        });
    }
    std::vector sets{ui.sprite_action1, ui.sprite_action7, ui.sprite_collection, ui.sprite_map_titan,
                     play.game().memorial.sprite_item};
    sets.insert(sets.end(), ui.poses.values.begin(), ui.poses.values.end());
    sets.insert(sets.end(), ui.sprite_equip.begin(), ui.sprite_equip.end());
    for (const game::Sprites& set : sets) {
        for (const scene::Sprite& sprite : set)
            names.insert(sprite.name);
    }
    EXPECT_TRUE(names.contains("cast/selra_anguished"));
    names.erase("");

    EXPECT_EQ(ui.videos.size(), 29U);
    for (const std::string& name : names)
        EXPECT_TRUE(app::drawingExists(name)) << name;
    EXPECT_FALSE(app::drawingExists("places/forest#cellar"));
}

// However long the slowest drawing of a screen that opens unforeseen takes, the game waits for it only so long in all.
TEST(Drawings, ANewScreensFramesWaitForItsPicturesOnlyUntilShortlyAfterItOpened) {
    using namespace std::chrono_literals;
    app::Drawings drawings;
    const auto waitsFor = [&] { return std::chrono::milliseconds(drawings.patience().remainingTime()); };
    drawings.beginFrame();
    const auto framePatience = waitsFor();
    EXPECT_GE(framePatience, 20ms) << "a frame on a screen that has been open a while";

    drawings.openScreen();
    const QDeadlineTimer openingAtTheLatest(40ms);
    drawings.beginFrame();
    EXPECT_TRUE(drawings.skipping()) << "the first frame of a new screen makes no textures";
    std::this_thread::sleep_for(20ms); // A slow first frame.
    drawings.beginFrame();
    EXPECT_FALSE(drawings.skipping());
    EXPECT_LE(drawings.patience().deadlineNSecs(), openingAtTheLatest.deadlineNSecs())
        << "the second frame waits as if the first had taken no time";

    drawings.showGap();
    std::this_thread::sleep_for(25ms); // The opening's time is out, and a picture is still missing.
    drawings.beginFrame();
    EXPECT_TRUE(drawings.patience().hasExpired()) << "the third frame waits again";
    drawings.showGap();
    drawings.beginFrame();
    EXPECT_TRUE(drawings.patience().hasExpired()) << "the frame after another gap waits";

    drawings.beginFrame(); // The frame before showed every picture.
    EXPECT_GE(waitsFor(), 20ms) << "the next change on the open screen has a frame's patience again";
}

// A screen that opens unforeseen while every worker is busy misses its pictures in the frames of its opening; the
// frames after it then wait for them no longer, yet the opening goes on until they are shown, also through a frame
// that something else asked for.
TEST(Drawings, ANewScreensOpeningGoesOnWhileAPictureOnViewIsStillMissing) {
    using namespace std::chrono_literals;
    constexpr int patience = 20'000;
    const auto letGo = std::make_shared<QSemaphore>();
    Play play{saveAs(selra, 4)};
    app::SceneWindow window{play.session().scene()};
    app::Drawings& drawings = window.skin().drawings();
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    window.resize(640, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > 0; }, patience)) << "the hub's first frame";
    ASSERT_TRUE(drawings.waitForAll(patience)) << "the hub's drawings";
    const QDeadlineTimer stillBy(patience);
    for (int seen = -1; seen != frames;) {
        ASSERT_FALSE(stillBy.hasExpired()) << "the hub went on drawing frames";
        seen = frames;
        QTest::qWait(200);
    }

    const int workers = drawings.workers().maxThreadCount();
    const auto release = qScopeGuard([&] { letGo->release(workers); });
    for (int worker = 0; worker < workers; ++worker)
        drawings.workers().start([letGo] { letGo->tryAcquire(1, patience); }, std::numeric_limits<int>::max());
    const QDeadlineTimer openingAtTheLatest(40ms);
    play.game().Map0();
    window.showChanges();
    const int opened = frames;
    // The first frame makes no textures; the second waits for the camp's pictures and misses them.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames >= opened + 2 && openingAtTheLatest.hasExpired(); }, patience))
        << "the camp's first two frames";
    for (int more = 0; more < 2; ++more) {
        window.update(); // Something else changes on the camp.
        const int later = frames;
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames > later; }, patience)) << "the camp's next frame";
    }
    EXPECT_LE(drawings.patience().deadlineNSecs(), openingAtTheLatest.deadlineNSecs())
        << "the opening ended while the camp's pictures were still missing";
}

TEST(Screens, AllDrawWithoutAWarningAndHaveRoomForAThumb) {
    Play play;
    app::SceneWindow window(play.session().scene());
    window.show();
    tools::tour(play.session(), Language::eng, [&](const std::string& sight) {
        window.showChanges();
        window.grabWindow();
        for (const scene::Button* button : play.player().buttons())
            EXPECT_GE(std::min(button->size().x, button->size().y), 80) << button->name() << " on " << sight;
    });
}

/// The upright box, about the camera, around what a picture draws: the drawn part of its frame, or of one group of its
/// drawing, turned and scaled with everything that it stands in.
scene::Box pictureBox(const scene::Image& image, const std::string& group = "") {
    const QRectF share = app::drawnShare(group.empty() ? image.sprite().name : image.sprite().name + '#' + group);
    return drawnBox(image, {static_cast<float>(share.left()), static_cast<float>(share.top()),
                            static_cast<float>(share.right()), static_cast<float>(share.bottom())});
}

/// The smallest box around both; an empty box is none.
scene::Box around(const scene::Box& one, const scene::Box& other) {
    if (one.width <= 0)
        return other;
    const float left = std::min(one.x - one.width / 2, other.x - other.width / 2);
    const float right = std::max(one.x + one.width / 2, other.x + other.width / 2);
    const float bottom = std::min(one.y - one.height / 2, other.y - other.height / 2);
    const float top = std::max(one.y + one.height / 2, other.y + other.height / 2);
    return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

/// A round picture as drawn: its middle and its outer radius.
struct Round {
    scene::Vec2 middle;
    float radius;
};

Round roundOf(const scene::Node& node, const std::string& drawing) {
    const QRectF share = app::drawnShare(drawing);
    const scene::Box drawn = drawnBox(node, {static_cast<float>(share.left()), static_cast<float>(share.top()),
                                             static_cast<float>(share.right()), static_cast<float>(share.bottom())});
    return {{drawn.x, drawn.y}, std::max(drawn.width, drawn.height) / 2};
}

bool meets(const Round& round, const scene::Box& box) {
    const float across = std::max(std::abs(round.middle.x - box.x) - box.width / 2, 0.0F);
    const float down = std::max(std::abs(round.middle.y - box.y) - box.height / 2, 0.0F);
    return std::hypot(across, down) < round.radius;
}

bool inFrame(const Round& round) {
    return std::abs(round.middle.x) + round.radius <= scene::canvasSize.x / 2 &&
           std::abs(round.middle.y) + round.radius <= scene::canvasSize.y / 2;
}

// Wherever a target lands, neither it nor its countdown at its widest crosses whoever fights for the player, in any
// pose of the blow; and that figure stands whole in the frame.
TEST(Fights, EachChampionStandsWholeInTheFrameAndNoTargetOrCountdownEverCrossesIt) {
    for (const tools::FightOpening& fight : tools::fightOpenings) {
        if (!championed(fight.number))
            continue;
        Play play(saveFor(fight));
        (play.game().*fight.open)();
        play.player().wait(1);
        SCOPED_TRACE(play.screen());
        game::panel::TargetFight& rules = play.game().fights.target.at(fight.number);
        // Every pose of the figure, at rest and all through the blow that the first hit starts.
        ASSERT_TRUE(play.player().tap(play.screen() + "Click"));
        std::map<std::string, scene::Box> champion;
        for (int step = 0; step < 16; ++step) {
            for (const scene::Image* part : play.player().onView<scene::Image>()) {
                if (part->sprite().name.starts_with("figures/") && shownAtAll(*part))
                    champion[part->sprite().name] = around(champion[part->sprite().name], pictureBox(*part));
            }
            play.session().frame(0.02F);
        }
        ASSERT_FALSE(champion.empty());
        float bottom = INFINITY, top = -INFINITY;
        for (const auto& [part, drawn] : champion) {
            SCOPED_TRACE(testing::Message() << part << " at " << drawn.x << ", " << drawn.y << " of " << drawn.width
                                            << " x " << drawn.height);
            // Whole, and not pressed against the frame's edge.
            EXPECT_LE(std::abs(drawn.x) + drawn.width / 2, scene::canvasSize.x / 2 - 20);
            EXPECT_LE(std::abs(drawn.y) + drawn.height / 2, scene::canvasSize.y / 2);
            bottom = std::min(bottom, drawn.y - drawn.height / 2);
            top = std::max(top, drawn.y + drawn.height / 2);
        }
        // Small beside the giant, but a person that the player can make out.
        EXPECT_GE(top - bottom, 180);

        // The countdown that a hit starts is at its widest until time goes on.
        const game::panel::TargetFight::Area area = rules.area();
        for (const int y : {area.top - 1, (area.bottom + area.top) / 2, area.bottom}) {
            for (const int x : {area.left, (area.left + area.right) / 2, area.right - 1}) {
                ASSERT_TRUE(play.player().tap(play.screen() + "Click"));
                rules.placeTarget({static_cast<float>(x), static_cast<float>(y)});
                const std::vector<scene::Image*> rings = play.player().onView<scene::Image>();
                const auto closing = std::ranges::find_if(rings, [](const scene::Image* image) {
                    return image->sprite().name == "fights/ring" && shownAtAll(*image);
                });
                ASSERT_NE(closing, rings.end());
                const Round target = roundOf(*rules.object_fight, "fights/target");
                const Round ring = roundOf(**closing, "fights/ring");
                SCOPED_TRACE(testing::Message()
                             << "target at " << x << ", " << y << ", its ring about " << ring.middle.x << ", "
                             << ring.middle.y << " of radius " << ring.radius);
                EXPECT_TRUE(inFrame(ring));
                for (const auto& [part, drawn] : champion) {
                    EXPECT_FALSE(meets(target, drawn) || meets(ring, drawn))
                        << part << " at " << drawn.x << ", " << drawn.y << " of " << drawn.width << " x "
                        << drawn.height;
                }
                // Another hit would end the fight before the last place.
                play.game().fights[fight.number].settle();
                (play.game().*fight.open)();
                play.player().wait(1);
            }
        }
    }
}

/// Where a point of the screen falls on an upright picture, in shares of its frame across and down.
QPointF shareOf(const scene::Image& image, scene::Vec2 point) {
    const auto onScreen = [&image](scene::Vec2 corner) {
        for (const scene::Node* level = &image; level; level = level->parent())
            corner = level->toParent(corner);
        return corner;
    };
    const scene::Vec2 topLeft = onScreen({-image.size().x / 2, image.size().y / 2});
    const scene::Vec2 bottomRight = onScreen({image.size().x / 2, -image.size().y / 2});
    return {(point.x - topLeft.x) / (bottomRight.x - topLeft.x), (point.y - topLeft.y) / (bottomRight.y - topLeft.y)};
}

/// How much of a round lies on a picture's solid paint, and how much on its smoke, whose paint lets what is behind it
/// show through: counted at spots across the round.
struct Cover {
    int solid = 0;
    int smoke = 0;
    int all = 0;
};

/// The opacity of a picture's solid paint, and the least of its smoke.
constexpr int solidPaint = 250;
constexpr int smokePaint = 20;

Cover coverOf(const Round& round, const std::function<int(scene::Vec2)>& opacity) {
    constexpr int steps = 6;
    Cover cover;
    for (int across = -steps; across <= steps; ++across) {
        for (int down = -steps; down <= steps; ++down) {
            const scene::Vec2 offset =
                scene::Vec2{static_cast<float>(across), static_cast<float>(down)} * (round.radius / steps);
            if (std::hypot(offset.x, offset.y) > round.radius)
                continue;
            ++cover.all;
            const int paint = opacity(round.middle + offset);
            cover.solid += paint >= solidPaint ? 1 : 0;
            cover.smoke += paint >= smokePaint && paint < solidPaint ? 1 : 0;
        }
    }
    return cover;
}

// Where a fight's places are laid over its giant, the target lands on the giant wherever it goes: its middle and most
// of it lie on the solid paint of the body, and little of it on the smoke about it.
TEST(Fights, TargetsLaidOverTheGiantLandOnIt) {
    // The giant that has climbed onto the wall top fills the walkway.
    constexpr std::size_t number = 3;
    const tools::FightOpening& fight = tools::fightOpenings[number];
    Play play(saveFor(fight));
    (play.game().*fight.open)();
    play.player().wait(1);
    SCOPED_TRACE(play.screen());
    const std::vector<scene::Image*> pictures = play.player().onView<scene::Image>();
    const auto giant = std::ranges::find_if(pictures, [](const scene::Image* image) {
        return image->sprite().name.starts_with("titans/") && shownAtAll(*image);
    });
    ASSERT_NE(giant, pictures.end());
    const QImage paint =
        app::rasterise(
            {(*giant)->sprite(), {}, {static_cast<int>((*giant)->size().x), static_cast<int>((*giant)->size().y)}})
            .image;
    const auto opacity = [&](scene::Vec2 point) {
        const QPointF share = shareOf(**giant, point);
        const QPoint pixel(static_cast<int>(share.x() * paint.width()), static_cast<int>(share.y() * paint.height()));
        return paint.rect().contains(pixel) ? qAlpha(paint.pixel(pixel)) : 0;
    };
    game::panel::TargetFight& rules = play.game().fights.target.at(number);
    const game::panel::TargetFight::Area area = rules.area();
    for (const int y : {area.top - 1, (area.bottom + area.top) / 2, area.bottom}) {
        for (const int x : {area.left, (area.left + area.right) / 2, area.right - 1}) {
            SCOPED_TRACE(testing::Message() << "the target at " << x << ", " << y);
            rules.placeTarget({static_cast<float>(x), static_cast<float>(y)});
            const Round target = roundOf(*rules.object_fight, "fights/target");
            const Cover cover = coverOf(target, opacity);
            EXPECT_GE(opacity(target.middle), solidPaint) << "its middle is not on the giant";
            EXPECT_GE(2 * cover.solid, cover.all) << cover.solid << " of " << cover.all << " spots lie on the giant";
            EXPECT_LE(4 * cover.smoke, cover.all) << cover.smoke << " of " << cover.all << " spots lie on smoke";
        }
    }
}

bool holds(const scene::Box& box, scene::Vec2 point) {
    return std::abs(point.x - box.x) <= box.width / 2 && std::abs(point.y - box.y) <= box.height / 2;
}

float topOf(const scene::Box& box) {
    return box.y + box.height / 2;
}

// A titan's blow flares up in its fist; on another titan it lands on the chest and leaves the struck face in sight.
TEST(Fights, ATitansBlowFlaresUpInItsFistOnWhatItStrikes) {
    const struct {
        std::size_t number;
        const char* striker;
        /// What the blow breaks, if it is another titan.
        const char* struck;
    } fights[] = {
        {7, "titans/grenmor", nullptr}, {9, "titans/brul", "titans/city1"}, {10, "titans/brul", "titans/headquarters"}};
    for (const auto& fight : fights) {
        const tools::FightOpening& opening = tools::fightOpenings[fight.number];
        Play play(saveFor(opening));
        (play.game().*opening.open)();
        play.player().wait(1);
        SCOPED_TRACE(play.screen());
        ASSERT_TRUE(play.player().tap(play.screen() + "Click"));
        play.session().frame(0.03F);
        std::optional<scene::Vec2> blow;
        std::vector<scene::Box> fists, flare;
        std::map<std::string, scene::Box> striker, struck;
        for (const scene::Image* image : play.player().onView<scene::Image>()) {
            const std::string& name = image->sprite().name;
            if (!shownAtAll(*image))
                continue;
            if (name == "fights/smash") {
                blow = scene::Scene::middleOf(*image);
                flare.push_back(pictureBox(*image));
            } else if (name == "fx/dust") {
                flare.push_back(pictureBox(*image));
            } else if (name.starts_with(std::string(fight.striker) + '#')) {
                striker[name.substr(name.find('#') + 1)] = pictureBox(*image);
                // Struck, a titan flinches by its joints.
            } else if (fight.struck && name.starts_with(std::string(fight.struck) + '#')) {
                struck[name.substr(name.find('#') + 1)] = pictureBox(*image);
            }
        }
        ASSERT_TRUE(blow);
        SCOPED_TRACE(testing::Message() << "blow at " << blow->x << ", " << blow->y);
        EXPECT_TRUE(holds(striker.at("near_forearm"), *blow) || holds(striker.at("far_forearm"), *blow));
        if (!fight.struck)
            continue;
        // Lunging at another titan, it keeps its head up over its shoulders: no arm rises past its face.
        EXPECT_GT(striker.at("head").y, topOf(striker.at("near_upper_arm")));
        EXPECT_GT(striker.at("head").y, topOf(striker.at("far_upper_arm")));
        ASSERT_TRUE(struck.contains("torso") && struck.contains("head"));
        EXPECT_TRUE(holds(struck.at("torso"), *blow));
        for (const scene::Box& part : flare)
            EXPECT_FALSE(overlap(part, struck.at("head")));
    }
}

/// The pictures of a fight's verdict: its emblem, and the parts of whoever fought for the player.
struct Verdict {
    std::optional<scene::Box> emblem;
    std::vector<std::pair<std::string, scene::Box>> champion;
};

Verdict verdictOn(Play& play, bool won) {
    Verdict seen;
    for (const scene::Image* image : play.player().onView<scene::Image>()) {
        const std::string& name = image->sprite().name;
        if (!shownAtAll(*image))
            continue;
        // The emblem itself, not the glow around it.
        if (const char* verdict = won ? "victory" : "defeat"; name == std::string("fights/") + verdict)
            seen.emblem = pictureBox(*image, verdict);
        // A champion is a puppet, drawn a part at a time.
        else if ((name.starts_with("figures/") || name.starts_with("titans/")) && name.find('#') != std::string::npos)
            seen.champion.emplace_back(name, pictureBox(*image));
    }
    return seen;
}

// The verdict's emblem stands inside the frame, and beside whoever fought for the player, won or lost, never on a hand
// or a blade of theirs.
TEST(Fights, TheVerdictKeepsOffTheChampion) {
    forEachVerdict([](const StoryFight& fight, bool wins, Bout& bout) {
        const auto [emblem, champion] = verdictOn(bout, wins);
        ASSERT_TRUE(emblem);
        EXPECT_LE(std::abs(emblem->x) + emblem->width / 2, scene::canvasSize.x / 2);
        EXPECT_LE(std::abs(emblem->y) + emblem->height / 2, scene::canvasSize.y / 2);
        // Sparring with Lisset, Gorrik is the player's own eyes: nobody stands on the screen for him.
        ASSERT_EQ(champion.empty(), fight.open == &Game::Fight13);
        for (const auto& [part, box] : champion)
            EXPECT_FALSE(overlap(box, *emblem)) << part << " at " << box.x << ", " << box.y << " of " << box.width
                                                << " x " << box.height << "; the emblem at " << emblem->x << ", "
                                                << emblem->y << " of " << emblem->width << " x " << emblem->height;
    });
}

/// Lays labels out with the view's own component.
class Typesetter {
public:
    void check(const scene::Label& label, std::string_view text) {
        if (!checked_.emplace(&label, text).second)
            return;
        scene::Node holder;
        const app::NodeView view(holder.add<scene::Label>({0, 0, label.size().x, label.size().y}, label.style(), text),
                                 skin_, canvas_);
        QQuickItem& item = view.item();
        QMetaObject::invokeMethod(&item, "forceLayout");
        EXPECT_GE(label.style().size, 22);
        const qreal width = item.property("contentWidth").toReal();
        const qreal height = item.property("contentHeight").toReal();
        EXPECT_LE(width, item.width() + 1) << text;
        EXPECT_LE(height, item.height() + 1) << text;
        // A disc's label must keep inside its gold rim, whatever box it was given.
        if (const auto* disc = scene::as<scene::Image>(label.parent());
            disc && disc->sprite().name == stage::discDrawing) {
            const scene::Box face = stage::discFace(disc->size().x);
            EXPECT_LE(std::abs(label.position().x) + width / 2, face.width / 2 + 1) << text << " on the disc";
            EXPECT_LE(std::abs(label.position().y) + height / 2, face.height / 2 + 1) << text << " on the disc";
        }
    }

    /// Every label of the screen on view, also those of its closed panels.
    void checkScreen(Play& play) {
        forEachNode(*play.session().scene().onView(), [this](scene::Node& node) {
            if (const auto* label = scene::as<scene::Label>(&node))
                check(*label, label->text());
        });
    }

private:
    app::Skin skin_;
    QQuickItem canvas_;
    std::set<std::pair<const scene::Label*, std::string>> checked_;
};

class Texts : public testing::TestWithParam<Language> {
protected:
    void open(game::Operation operation) {
        (play.game().*operation)();
        typesetter.checkScreen(play);
    }

    Play play;
    Typesetter typesetter;
};

TEST_P(Texts, FitOnEveryScreenOfTheTour) {
    tools::tour(play.session(), GetParam(), [this](const std::string&) { typesetter.checkScreen(play); });
}

TEST_P(Texts, FitThroughoutAPlaythrough) {
    Autoplayer player(play, GetParam());
    player.watch = [this] { typesetter.checkScreen(play); };
    player.playToTheEnd();
}

TEST_P(Texts, FitInEveryLineAndAnswerOfTheScript) {
    const game::Refs& ui = play.game().ui;
    std::vector<const game::Script*> scripts(game::story::chapters.begin(), game::story::chapters.end());
    scripts.insert(scripts.end(), game::story::events.begin(), game::story::events.end());
    for (const game::Script* script : scripts) {
        for (const game::Scene& scene : script->scenes) {
            for (const game::Line& line : scene.lines) {
                typesetter.check(*ui.dialogStory[0], line.text.value_or(game::same(""))[GetParam()]);
                for (const game::Text& answer : line.answers)
                    typesetter.check(*ui.text_story[1].front(), answer[GetParam()]);
            }
        }
    }
}

TEST_P(Texts, FitInEveryStateOfThePanels) {
    Game& game = play.game();
    game.Setting(GetParam());
    game.money = std::numeric_limits<int>::max();
    game.crystal = 99'999;
    for (const game::Who who : game::characters) {
        game.player = who;
        for (int progress = 0; progress <= 13; ++progress) {
            game.quest[who] = progress;
            game.equip[who].fill(50 + progress % 4 * 50);
            game.collection = progress % 4;
            game.open.values.fill(progress % 2 == 1);
            game.randTitan.values.fill(progress % 9);
            game.randTitanPower.values.fill(200 + static_cast<int>(who) % 3 * 299);
            game.FrameUpdate(1);
            for (const game::Operation screen :
                 {&Game::Action1, &Game::Action1_quest, &Game::Action1_equip, &Game::Action1_choice, &Game::Action14,
                  &Game::Action2, &Game::Action3, &Game::Action4, &Game::Action10, &Game::Action11, &Game::Story0,
                  &Game::Story0_shop})
                open(screen);
        }
    }
    for (const char* code : {"wrong", game::config::giftCodes.front().data()}) {
        game.code.values.fill(false);
        open(&Game::Action0);
        play.player().type(code);
        open(&Game::Action0_check);
    }
    open(&Game::Action9);
    const scene::Dropdown& dropdown = *game.ui.drop_action9.front();
    const scene::Label row({0, 0, dropdown.size().x - 88, dropdown.size().y}, dropdown.style());
    for (const std::string& option : dropdown.options())
        typesetter.check(row, option);
}

INSTANTIATE_TEST_SUITE_P(In, Texts, testing::ValuesIn(game::languages),
                         [](const auto& test) { return std::string(keyOf(test.param)); });

class Window : public testing::Test {
protected:
    Window() {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++frames; });
        window.resize(640, 480); // Half size, with bars above and below.
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return frames > 0; }));
    }

    QPoint placeOf(std::string_view button) {
        const scene::Vec2 middle = scene::Scene::middleOf(*play.player().button(button));
        return QPointF(320 + middle.x / 2, 240 - middle.y / 2).toPoint();
    }

    Play play{saveAs(selra, 4)};
    app::SceneWindow window{play.session().scene()};
    app::GameLoop loop{play.session(), window};
    int frames = 0;
};

TEST_F(Window, CountsTwoFingersThatLandTogether) {
    play.game().Fight10();
    QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint left = placeOf("Fight10Click");
    const QPoint right = placeOf("Fight10Click2");
    QTest::touchEvent(&window, screen).press(0, left).press(1, right);
    QTest::touchEvent(&window, screen).release(0, left).stationary(1);
    QTest::touchEvent(&window, screen).press(0, left).stationary(1);

    const auto& counters = play.game().fights.counter.at(10).counters;
    EXPECT_EQ(counters.at(0).aim, 2);
    EXPECT_EQ(counters.at(1).aim, 1);
}

TEST_F(Window, TakesBothClicksOfADoubleClick) {
    play.game().Story0();
    QTest::mouseDClick(&window, Qt::LeftButton, {}, placeOf("Story0"));
    EXPECT_EQ(play.game().next, 3);
}

/// The item on view in the window that shows that text, if any.
QQuickItem* showing(QQuickItem& item, const QString& text) {
    if (!item.isVisible() || item.opacity() == 0)
        return nullptr;
    if (item.property("text") == text)
        return &item;
    for (QQuickItem* child : item.childItems()) {
        if (QQuickItem* found = showing(*child, text))
            return found;
    }
    return nullptr;
}

TEST_F(Window, ChoosesAnExamAnswerFromTheSheetThatADropdownOpens) {
    play.game().Action9();
    play.player().settle();
    window.showChanges();
    ASSERT_TRUE(window.skin().drawings().waitForAll(20'000)) << "the exam's drawings";
    QTest::qWait(100);
    const scene::Dropdown& dropdown = *play.game().ui.drop_action9.at(2);
    const scene::Vec2 middle = scene::Scene::middleOf(dropdown);
    const QPoint onDropdown = QPointF(320 + middle.x / 2, 240 - middle.y / 2).toPoint();
    const QString answer = QString::fromStdString(dropdown.options().at(3));
    const auto option = [&] { return showing(*window.contentItem(), answer); };
    ASSERT_FALSE(option()) << "the sheet is open before a tap";

    // A tap beside the sheet closes it and changes nothing.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onDropdown);
    ASSERT_TRUE(QTest::qWaitFor(option, 5000)) << "the sheet with the answer " << answer.toStdString();
    QTest::mouseClick(&window, Qt::LeftButton, {}, {8, 240});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !option(); }, 5000)) << "the sheet closing";
    EXPECT_EQ(dropdown.value(), 0U);

    // So does the back key.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onDropdown);
    ASSERT_TRUE(QTest::qWaitFor(option, 5000)) << "the sheet opening again";
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !option(); }, 5000)) << "the sheet closing by the back key";

    QTest::mouseClick(&window, Qt::LeftButton, {}, onDropdown);
    ASSERT_TRUE(QTest::qWaitFor(option, 5000)) << "the sheet opening a third time";
    const QPointer<QQuickItem> row = option();
    QTest::mouseClick(&window, Qt::LeftButton, {}, row->mapToScene(row->boundingRect().center()).toPoint());
    EXPECT_EQ(dropdown.value(), 3U);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !row; }, 5000)) << "the sheet closing";
    window.showChanges();
    EXPECT_TRUE(QTest::qWaitFor([&] { return option() != nullptr; }, 5000)) << "the dropdown showing its answer";
}

TEST_F(Window, DrawsNothingWhileTheScreenIsStill) {
    // The first pictures, and then what the screen looks ahead to, may take a while on a busy machine: the frames that
    // show them are not what this counts. The screen is still once a good while passes without a frame.
    ASSERT_TRUE(window.skin().drawings().waitForAll(20'000)) << "the first screen's drawings and its look ahead";
    const QDeadlineTimer patience(20'000);
    for (int seen = -1; seen != frames;) {
        ASSERT_FALSE(patience.hasExpired()) << "the first screen went on drawing frames for 20 s";
        seen = frames;
        QTest::qWait(300);
    }
    frames = 0;
    QTest::qWait(1200); // The cool-downs of the closed panels tick in this time.
    EXPECT_EQ(frames, 0);
}

TEST_F(Window, SendsAFilmsNextShotToTheGraphicsCardBeforeItsCut) {
    // Its second shot comes on unseen about two seconds in, over a first shot that is all one place.
    scene::VideoPlayer& film = *play.game().ui.videos.at("pello_head");
    play.session().scene().camera().position = game::grid::videoPlace;
    film.play();
    const auto& shots = film.children();
    ASSERT_GE(shots.size(), 3U) << "two shots and the curtain";
    app::Drawings& drawings = window.skin().drawings();
    const int before = drawings.sentAhead();

    ASSERT_TRUE(QTest::qWaitFor([&] { return shots.at(1)->get(scene::Property::opacity) == 1; }, 10'000))
        << "the film's first cut";
    EXPECT_GT(drawings.sentAhead(), before) << "the second shot's pictures went ahead";
    EXPECT_FALSE(drawings.sending()) << "some of them were left for the cut";
}

TEST_F(Window, SavesWhenHiddenAndPassesOnNoneOfTheTimeAway) {
    play.sandbox.storage.files.clear();
    play.game().Fight2();
    play.player().tap("Fight2Click");
    window.hide();
    EXPECT_TRUE(play.sandbox.storage.exists(tools::Sandbox::saveFile));

    QTest::qWait(1500); // Longer than the target waits.
    window.show();
    const int before = frames;
    ASSERT_TRUE(QTest::qWaitFor([&] { return frames > before; }));
    EXPECT_TRUE(play.canTap("Fight2Click"));
}

// A button that waits for a steady finger is drawn dimmed: under a veil of ink if it has a skin, faded if it has none,
// a building or a card. A tap that it holds sways it.
TEST_F(Window, DrawsAButtonThatWaitsDimmedAndOneThatHoldsATapSwaying) {
    app::Drawings& drawings = window.skin().drawings();
    const auto picture = [&] {
        window.showChanges();
        drawings.waitForAll();
        QTest::qWait(100); // The finished drawings reach their items.
        return window.grabWindow();
    };
    // How far the picture differs within a button's box, on a scale of 0 to 255.
    const auto change = [](const QImage& before, const QImage& after, const scene::Button& button) {
        const scene::Vec2 middle = scene::Scene::middleOf(button);
        const scene::Vec2 size = scene::Scene::sizeOf(button);
        const QRect box =
            QRectF(320 + (middle.x - size.x / 2) / 2, 240 - (middle.y + size.y / 2) / 2, size.x / 2, size.y / 2)
                .toRect();
        double sum = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor a = before.pixelColor(x, y);
                const QColor b = after.pixelColor(x, y);
                sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        }
        return sum / (3.0 * box.width() * box.height());
    };
    // The barracks' buttons have skins; the camp's buildings have none.
    for (const bool skinned : {true, false}) {
        if (!skinned)
            play.game().Map0();
        play.player().settle();
        const auto buttons = play.player().buttons();
        const auto found = std::ranges::find_if(
            buttons, [&](const scene::Button* button) { return button->skin().normal.empty() != skinned; });
        ASSERT_NE(found, buttons.end()) << "no button " << (skinned ? "with" : "without") << " a skin on view";
        scene::Button& button = **found;
        SCOPED_TRACE(button.name());
        const QImage still = picture();
        button.setWaiting(true);
        EXPECT_GT(change(still, picture(), button), 10) << "it does not look dimmed";
        button.setWaiting(false);
        button.setNudge(scene::SteadyFinger::nudgeReach);
        EXPECT_GT(change(still, picture(), button), 5) << "it does not sway";
        button.setNudge(0);
    }
}

} // namespace
} // namespace tests
