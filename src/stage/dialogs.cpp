// The screens on which the story is told: fifteen chapters, thirteen events, and the one for the cutscenes.
#include "stage/films/films.h"
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

namespace grid = game::grid;
using game::panel::dialogBoxPlace;

constexpr Vec2 boxSize{1200, 200};
constexpr float belowScreen = -550;

struct Chapter {
    game::Operation step;
    const char* place;
    /// With three, the last is the other party of the talk and the middle one a third person.
    std::size_t slots;
    /// How far the place is slid to the right, so that a landmark of it stands between heads and not behind one.
    float slide = 0;
};

constexpr std::array<Chapter, 15> chapters{{
    {&Game::Story0, "training_field", 3},
    {&Game::Story1, "dining_room", 3},
    {&Game::Story2, "class_room", 3},
    {&Game::Story3, "parade_ground", 2},
    {&Game::Story4, "lane", 3},
    {&Game::Story5, "open_field", 2},
    {&Game::Story6, "ruined_terrain", 2},
    {&Game::Story7, "wall_top", 3},
    // The bell tower would rise straight out of the head in the middle.
    {&Game::Story8, "roofs", 3, 80},
    {&Game::Story9, "square", 1},
    // Pello's hair hides the left tower, whose top would otherwise meet it.
    {&Game::Story10, "headquarters", 2, -60},
    {&Game::Story11, "forest", 2},
    {&Game::Story12, "pantry", 2},
    {&Game::Story13, "breach", 3},
    // The keep would rise straight out of the head in the middle: it stands between the first two instead.
    {&Game::Story14, "headquarters", 3, -212},
}};

constexpr std::array<game::Operation, 13> events{
    &Game::Event0, &Game::Event1, &Game::Event2, &Game::Event3,  &Game::Event4,  &Game::Event5, &Game::Event6,
    &Game::Event7, &Game::Event8, &Game::Event9, &Game::Event10, &Game::Event11, &Game::Event12};

/// What a chapter's sub-clip does with the people on stage.
struct Move {
    enum class Kind { enters, exits, allFade, stepsForward };

    std::size_t chapter;
    const char* suffix;
    Kind kind;
    std::size_t slot = 0;
};

constexpr Move moves[] = {
    {0, "_show3", Move::Kind::enters, 1},   {1, "_show", Move::Kind::enters, 1},  {1, "_hide", Move::Kind::allFade},
    {1, "_hide2", Move::Kind::allFade},     {1, "_hide3", Move::Kind::exits, 2},  {2, "_show", Move::Kind::enters, 1},
    {2, "_hide", Move::Kind::stepsForward}, {5, "_hide", Move::Kind::allFade},    {7, "_show", Move::Kind::enters, 2},
    {7, "_hide", Move::Kind::exits, 2},     {7, "_develop", Move::Kind::allFade}, {7, "_develop2", Move::Kind::allFade},
    {8, "_hide", Move::Kind::allFade},      {11, "_hide", Move::Kind::allFade},   {13, "_hide", Move::Kind::allFade},
    {14, "_hide", Move::Kind::allFade},
};

struct DialogBox {
    Node& box;
    Button& next;
    Label& name;
    Label& line;
};

/// The whole box is the next button.
DialogBox addDialogBox(const Stage& stage, const Set& set, game::Operation step) {
    constexpr theme::ButtonLook look{{.normal = "ui/dialog", .pressed = "ui/dialog", .pressedScale = 0.994F}, {}};
    Node& box = set.root.add({dialogBoxPlace.x, dialogBoxPlace.y});
    Button& next = button(box, {0, 0, boxSize.x, boxSize.y}, look, stage.call(set.id.name(), step));
    next.readOn();
    Node& plate = next.add<Image>({-400, 100, 320, 54}, sliced("ui/name_plate"));
    Label& name = label(plate, {0, 0, 284, 44}, theme::onBrass);
    Label& line = label(next, {-20, -10, 1070, 136}, theme::dialog);
    icon(next, {548, -52}, 44, "next");
    set.opening.move(box, Property::y, {{0, dialogBoxPlace.y - 30}, {theme::screenTime, dialogBoxPlace.y}});
    return {box, next, name, line};
}

/// A chapter's screen as far as they are all alike.
struct Talk {
    Set set;
    Node& people;
    game::Images& portraits;
    DialogBox dialog;
};

void addMove(const Talk& talk, const Move& move) {
    constexpr Vec2 wings{260, 0};
    Clip& clip = talk.set.clip(move.suffix, 0.4F);
    Node& person = *talk.portraits.at(move.slot);
    switch (move.kind) {
    case Move::Kind::enters:
        enter(clip, person, wings);
        break;
    case Move::Kind::exits:
        leave(clip, person, wings);
        break;
    case Move::Kind::allFade:
        leave(clip, talk.people, {0, -30});
        break;
    case Move::Kind::stepsForward:
        clip.move(person, Property::x, person.position().x, 0, Ease::inOut);
        break;
    }
}

Talk addChapter(Stage& stage, std::size_t number, const std::function<void(Node&)>& addProps = {}) {
    game::Refs& ui = stage.game.ui;
    const Chapter& chapter = chapters.at(number);
    const Set set = stage.addScreen(grid::story(number));
    slide(backdrop(set.root, chapter.place), {chapter.slide, 0});
    if (addProps)
        addProps(set.root);

    Node& people = set.root.add();
    game::Images& portraits = ui.character_story.at(number);
    for (std::size_t slot = 0; slot < chapter.slots; ++slot) {
        const bool facesRight = slot == 0;
        const bool inMiddle = slot == 1 && chapter.slots == 3;
        const float side = facesRight ? -400 : 410;
        // Each stands in a group of their own, which the meat search shows and hides.
        Image& portrait = inMiddle ? figure(people.add(), 30, 0.97F) : figure(people.add(), side);
        portrait.set(Property::scaleX, facesRight ? 1 : -1);
        enter(set.opening, portrait, {facesRight ? -50.0F : 50.0F, 0});
        portraits.push_back(&portrait);
    }
    restore(set.opening, people);

    const Talk talk{set, people, portraits, addDialogBox(stage, set, chapter.step)};
    ui.nameStory.at(number) = &talk.dialog.name;
    ui.dialogStory.at(number) = &talk.dialog.line;
    for (const Move& move : moves) {
        if (move.chapter == number)
            addMove(talk, move);
    }
    return talk;
}

struct MenuEntry {
    const char* icon;
    Binding binding;
};

/// A row of buttons that takes the dialog box's place. The first is the main one.
Node& addMenu(Stage& stage, const Talk& talk, std::vector<MenuEntry> entries, game::Buttons& buttons) {
    constexpr float pitch = 380;
    Node& menu = panel(talk.set.root, {0, belowScreen, boxSize.x, boxSize.y}, "ui/dialog");
    float x = -pitch * static_cast<float>(entries.size() - 1) / 2;
    for (MenuEntry& entry : entries) {
        const TextButton made =
            textButton(menu, {x, 0, pitch - 20, 120}, buttons.empty() ? theme::brassButton : theme::inkButton,
                       std::move(entry.binding), entry.icon);
        buttons.push_back(made.button);
        stage.game.ui.text_story.at(talk.set.id.number).push_back(made.label);
        x += pitch;
    }
    menu.hide();
    restore(talk.set.opening, menu);
    return menu;
}

Clip& rise(Clip& clip, Node& node) {
    return clip.move(node, Property::y, belowScreen, dialogBoxPlace.y);
}

Clip& sink(Clip& clip, Node& node) {
    return clip.move(node, Property::y, dialogBoxPlace.y, belowScreen, Ease::inOut);
}

void addShopChapter(Stage& stage, std::size_t number, game::panel::ShopChapter& panelClass, game::ShopRefs& refs,
                    std::vector<MenuEntry> entries, const ShopBindings& shop) {
    using game::panel::ShopChapter;
    const Talk talk = addChapter(stage, number);
    Node& box = talk.dialog.box;
    Node& menu = addMenu(stage, talk, std::move(entries), panelClass.buttons_menu);
    refs.object_story = {&box, &menu};
    panelClass.dialog = &box;
    panelClass.menu = &menu;
    panelClass.characters = &talk.people;
    panelClass.next = &talk.dialog.next;
    buildShop(stage, talk.set, panelClass, refs, shop);

    talk.set.opening.atStart(event(panelClass, &ShopChapter::Story_start));
    sink(rise(bracket(talk.set.clip("_show"), panelClass, &ShopChapter::Show_start, &ShopChapter::Show_end), menu),
         box);
    sink(rise(bracket(talk.set.clip("_hide"), panelClass, &ShopChapter::Hide_start, &ShopChapter::Hide_end), box),
         menu);
    leave(sink(talk.set.clip("_show2"), menu), talk.people, {});
    enter(rise(talk.set.clip("_hide2"), box), talk.people, {});
}

void addDiningRoom(Stage& stage) {
    using game::panel::Story1;
    Game& game = stage.game;
    const Talk talk = addChapter(stage, 1);
    // The answers stand between the two speakers, so that the guard's question stays in the box.
    Node& menu = talk.set.root.add({0, 90});
    for (int answer = 0; answer < 3; ++answer) {
        const TextButton made =
            textButton(menu, {0, 112 - 112 * static_cast<float>(answer), 420, 98}, theme::inkButton,
                       {fmt::format("Story1_menu{}", answer), [&game, answer] { game.Story1_menu(answer); }});
        game.story1.button_menu.push_back(made.button);
        game.ui.text_story[1].push_back(made.label);
    }
    menu.hide();
    game.story1.object_menu = &menu;
    game.story1.next = &talk.dialog.next;
    restore(talk.set.opening, menu);
    enter(bracket(talk.set.clip("_menu"), game.story1, &Story1::Menu_start, &Story1::Menu_end), menu, {0, 60});
    leave(bracket(talk.set.clip("_menu2"), game.story1, &Story1::Menu2_start, &Story1::Menu2_end), menu, {0, 60});
}

void addClassRoom(Stage& stage) {
    using game::panel::Story2;
    Story2& panelClass = stage.game.story2;
    const Talk talk = addChapter(stage, 2);
    panelClass.dialog = &talk.dialog.box;
    panelClass.next = &talk.dialog.next;
    panelClass.menu = &addMenu(
        stage, talk, {{"cards", stage.call("Action15", &Game::Action15)}, {"leave", stage.call("Map0", &Game::Map0)}},
        panelClass.buttons);
    talk.set.opening.atStart(event(panelClass, &Story2::Story_start));
    sink(rise(bracket(talk.set.clip("_menu"), panelClass, &Story2::Menu_start, &Story2::Menu_end), *panelClass.menu),
         talk.dialog.box);
}

void addPantry(Stage& stage) {
    using Search = game::panel::Story12_game;
    constexpr float readingTime = 2.2F;
    constexpr float searchBegins = readingTime + theme::panelTime;
    Search& search = stage.game.story12;

    const Talk talk = addChapter(stage, 12, [&](Node& root) {
        search.meat =
            &button(root, {346, -32, 110, 80}, theme::bareButton, {"Game_win", event(search, &Search::Game_win)});
        search.meat->setSprite({"items/meat"});
    });
    Node& meat = *search.meat;
    Node& box = talk.dialog.box;
    search.next = &talk.dialog.next;
    search.bretta = talk.portraits.at(0)->parent();
    search.guard = talk.portraits.at(1)->parent();
    search.object_timer = &addTimer(talk.set.root, {0, 310}, search.text_timer);
    search.object_timer->hide();

    // Bretta thinks her line, then she and the box clear the picture and the clock starts.
    Clip& opening = talk.set.opening.lasting(searchBegins);
    opening
        .move(box, Property::y,
              {{0, dialogBoxPlace.y - 30},
               {theme::screenTime, dialogBoxPlace.y},
               {readingTime, dialogBoxPlace.y},
               {searchBegins, belowScreen, Ease::inOut}})
        .move(talk.people, Property::opacity, {{readingTime, 1}, {searchBegins, 0}})
        .hold(meat, Property::opacity, 1)
        .atStart(event(search, &Search::TextboxHide_start))
        .at(readingTime, event(search, &Search::Timer_start))
        .atEnd(event(search, &Search::Timer_end))
        // The end of the timer's entrance frees both buttons; the next button has to stay locked.
        .atEnd(event(search, &Search::TextboxHide_start))
        .atEnd(event(search, &Search::TextboxHide_end));

    Clip& result = bracket(talk.set.clip("_show", 0.4F), search, &Search::Result_start, &Search::Result_end);
    enter(rise(result, box), talk.people, {0, -30});
    result.atStart([&search, &meat] { meat.set(Property::opacity, search.result == game::Outcome::win ? 0 : 1); });
}

} // namespace

void buildChapters(Stage& stage) {
    Game& game = stage.game;
    const Binding leaveCamp = stage.call("Story0_exit", &Game::Story0_exit);
    const Binding leaveOutfitter = stage.call("Story6_exit", &Game::Story6_exit);
    addShopChapter(stage, 0, game.story0, game.ui.shop_story0,
                   {{"training", stage.call("Story0_training", &Game::Story0_training)},
                    {"equipment", stage.call("Story0_shop", &Game::Story0_shop)},
                    {"leave", leaveCamp}},
                   {"Story0_item", &Game::Story0_item, leaveCamp});
    addShopChapter(stage, 6, game.story6, game.ui.shop_story6,
                   {{"equipment", stage.call("Story6_shop", &Game::Story6_shop)}, {"leave", leaveOutfitter}},
                   {"Story6_item", &Game::Story6_item, leaveOutfitter});
    addDiningRoom(stage);
    addClassRoom(stage);
    addPantry(stage);
    for (const std::size_t number : {3U, 4U, 5U, 7U, 8U, 9U, 10U, 11U, 13U, 14U})
        addChapter(stage, number);
}

void buildEvents(Stage& stage) {
    for (std::size_t number = 0; number < events.size(); ++number) {
        const Set set = stage.addScreen(grid::event(number));
        Node& moment = set.root.add();
        stageEvent(number, moment);
        set.opening.move(moment, Property::scale, 1.04F, 1);
        const DialogBox dialog = addDialogBox(stage, set, events.at(number));
        stage.game.ui.nameEvent.at(number) = &dialog.name;
        stage.game.ui.dialogEvent.at(number) = &dialog.line;
    }
}

void buildVideoScreen(Stage& stage) {
    // Well away from the dialog box, so that one tap too many on a scene does not skip its cutscene.
    constexpr Vec2 skipPlace{566, 290};
    // Once the film is over, the way on stands where the dialog box has its own.
    constexpr Vec2 goOnPlace{500, -232};
    constexpr float goOnScale = 1.9F;
    constexpr float glowSize = 400;
    constexpr int beats = 6;
    Node& screen = stage.scene.addScreen("Video", grid::videoPlace);
    Node& films = screen.add();
    Node& glow = picture(screen, {skipPlace.x, skipPlace.y, glowSize, glowSize}, "fx/glow");
    Button& skip = button(screen, {skipPlace.x, skipPlace.y, tapSize, tapSize}, theme::brassButton,
                          stage.call("SkipVideo", &Game::SkipVideo));
    Image& skipping = icon(skip, {}, 54, "skip");
    Image& goingOn = icon(skip, {5, 0}, 64, "next");

    // The button keeps out of the way while the film runs. At its last frame it grows into the way on, and beckons.
    scene::Animator& cue = stage.scene.addAnimator();
    auto beat = std::make_shared<int>(beats);
    const auto place = [&](Clip& clip, Vec2 at) -> Clip& {
        for (Node* node : std::array<Node*, 2>{&skip, &glow})
            clip.hold(*node, Property::x, at.x).hold(*node, Property::y, at.y);
        return clip;
    };
    place(cue.define("wait", 0), skipPlace)
        .hold(glow, Property::opacity, 0)
        .hold(skip, Property::opacity, 0.7F)
        .hold(skip, Property::scale, 1)
        .hold(skipping, Property::opacity, 1)
        .hold(goingOn, Property::opacity, 0);
    Clip& grow = cue.define("beckon", 0.7F);
    for (Node* node : std::array<Node*, 2>{&skip, &glow}) {
        grow.move(*node, Property::x, skipPlace.x, goOnPlace.x, Ease::inOut)
            .move(*node, Property::y, skipPlace.y, goOnPlace.y, Ease::inOut);
    }
    grow.hold(skip, Property::opacity, 1)
        .move(skip, Property::scale, {{0, 1}, {0.55F, goOnScale + 0.15F, Ease::inOut}, {0.7F, goOnScale}})
        .move(skipping, Property::opacity, {{0, 1}, {0.3F, 0}})
        .move(goingOn, Property::opacity, {{0.2F, 0}, {0.5F, 1}})
        .move(glow, Property::opacity, {{0.2F, 0}, {0.7F, 0.8F}})
        .atEnd([&cue] { cue.play("pulse"); });
    // A few slow breaths, then it stands ready: a screen that waits must not look stopped, nor keep the device busy.
    place(cue.define("pulse", 1.6F), goOnPlace)
        .hold(skip, Property::opacity, 1)
        .hold(skipping, Property::opacity, 0)
        .hold(goingOn, Property::opacity, 1)
        .move(skip, Property::scale,
              {{0, goOnScale}, {0.8F, goOnScale * 1.08F, Ease::inOut}, {1.6F, goOnScale, Ease::inOut}})
        .move(glow, Property::opacity, {{0, 0.8F}, {0.8F, 1, Ease::inOut}, {1.6F, 0.8F, Ease::inOut}})
        .atEnd([&cue, beat] {
            if (++*beat < beats)
                cue.play("pulse");
        });

    for (Cutscene& cutscene : cutscenes()) {
        auto& player = films.add<scene::VideoPlayer>(wholeScreen, std::string(cutscene.name), stage.scene.addAnimator(),
                                                     std::move(cutscene.reel));
        player.onStartAndEnd(
            [&cue, beat] {
                *beat = beats; // A breath cut short by the next film does not take another.
                cue.play("wait");
            },
            [&cue, beat] {
                *beat = 0;
                cue.play("beckon");
            });
        stage.game.ui.videos.emplace(cutscene.name, &player);
    }
}

} // namespace stage
