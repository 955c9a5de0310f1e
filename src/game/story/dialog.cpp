// The dialog machine, on which every chapter and event runs: one call is one step.
#include "game/captions.h"
#include "game/game.h"
#include "game/story/library.h"

namespace game {
namespace {

constexpr Text freeTimeMenu[] = {{"Мини-игра", "Mini-game", "Mini jogo", "Mini juego"}, caption::leave};

bool isChapter(ScreenId screen) {
    return screen.kind == ScreenId::Kind::Story;
}

// Rebuilt from the first line on each call, because no cast is stored between steps: a line's own
// cast holds until a later line replaces it. The step must be below the number of lines.
Cast castAt(const Scene& scene, std::size_t step) {
    Cast cast = scene.cast;
    for (const Line& line : scene.lines.first(step + 1))
        cast = line.cast.value_or(cast);
    return cast;
}

// The ham outranks the face: apart from thinking, any face of a speaker with ham becomes
// speakingWithHam.
Pose poseOf(bool speaks, bool holdsHam, Pose face) {
    if (!speaks)
        return holdsHam ? Pose::listeningWithHam : Pose::listening;
    if (holdsHam)
        return face == Pose::thinking ? Pose::thinkingWithHam : Pose::speakingWithHam;
    return face;
}

/// The screen opens at the start of a scene, and again on the way back from a cutscene.
bool opensScreen(const Scene& scene, std::size_t step) {
    // A scene with from above 0 continues a dialog already on screen, so its first step does not
    // open it again.
    return step == 0 ? scene.from == 0 : scene.lines[step - 1].startsVideo;
}

} // namespace

void Game::tell(ScreenId screen) {
    // A call that no scene answers leaves the screen as it was: moving to an empty dialog would strand the player.
    const Scene* scene = answering(screen);
    if (!scene)
        return;
    look(screen);
    clearPortraits(screen);
    // The menu goes first because perform writes the line's answers to the same labels.
    write(ui.text_story.at(screen.number), scriptOf(screen).menu);
    // A scene without lines is a plain redirect: its sets are not applied and next is kept.
    if (scene->lines.empty()) {
        goOn(scene->then);
        return;
    }
    const std::size_t step = stepIn(*scene);
    if (step < scene->lines.size())
        perform(screen, *scene, step);
    else
        conclude(*scene);
}

// The scene is chosen before the step is checked, and a step out of range gives null instead of
// trying the next scene. Scenes that differ only in from must therefore be told apart by who or
// when.
const Scene* Game::answering(ScreenId screen) const {
    const Scene* scene = language() ? sceneOf(scriptOf(screen)) : nullptr;
    if (!scene || scene->lines.empty())
        return scene;
    // A step counter before the scene or past its end, or a last line with nothing after it, has no step to show.
    const std::size_t step = stepIn(*scene);
    // With two lines and from 0, next 0 and 1 show lines, 2 concludes if then is set, and 3 gives
    // null.
    return step < scene->lines.size() || (step == scene->lines.size() && scene->then) ? scene : nullptr;
}

std::size_t Game::stepIn(const Scene& scene) const {
    // One before the scene's first line wraps round to past its end.
    return static_cast<std::size_t>(next - scene.from);
}

std::optional<ScreenId> Game::dialogOpenedBy(Operation call) {
    // A call's position is its screen number. The size follows story::chapters, so a chapter added
    // there without an entry here leaves a null slot at the end, and its call is not recognised as
    // a dialog.
    constexpr std::array<Operation, story::chapters.size()> chapterCalls{
        &Game::Story0,  &Game::Story1,  &Game::Story2,  &Game::Story3,  &Game::Story4,
        &Game::Story5,  &Game::Story6,  &Game::Story7,  &Game::Story8,  &Game::Story9,
        &Game::Story10, &Game::Story11, &Game::Story12, &Game::Story13, &Game::Story14};
    constexpr std::array<Operation, story::events.size()> eventCalls{
        &Game::Event0, &Game::Event1, &Game::Event2, &Game::Event3,  &Game::Event4,  &Game::Event5, &Game::Event6,
        &Game::Event7, &Game::Event8, &Game::Event9, &Game::Event10, &Game::Event11, &Game::Event12};
    // A call that is not in the list yields the list's size, which the checks below read as not
    // found.
    const auto numberIn = [call](const auto& calls) {
        return static_cast<std::size_t>(std::ranges::find(calls, call) - calls.begin());
    };
    if (const std::size_t chapter = numberIn(chapterCalls); chapter < chapterCalls.size())
        return grid::story(chapter);
    if (const std::size_t event = numberIn(eventCalls); event < eventCalls.size())
        return grid::event(event);
    return std::nullopt;
}

// Lets goOn ask beforehand whether a call has something to show; calls other than the video and
// the dialogs count as answered.
bool Game::answers(Operation call) const {
    if (call == &Game::StartVideo)
        return hasVideo();
    if (const auto dialog = dialogOpenedBy(call))
        return answering(*dialog) != nullptr;
    return true;
}

void Game::goOn(Operation then) {
    (this->*(answers(then) ? then : &Game::Action1))();
}

const Script& Game::scriptOf(ScreenId screen) {
    return isChapter(screen) ? *story::chapters.at(screen.number) : *story::events.at(screen.number);
}

// Order in the table is priority. An empty who admits any character.
const Scene* Game::sceneOf(const Script& script) const {
    const auto found = std::ranges::find_if(script.scenes, [this](const Scene& scene) {
        return (scene.who.empty() || scene.who.contains(played())) && holds(scene.when);
    });
    return found == script.scenes.end() ? nullptr : &*found;
}

// perform skips empty slots, so without this a portrait from the previous line would stay.
void Game::clearPortraits(ScreenId screen) {
    if (!isChapter(screen))
        return;
    for (scene::Image* portrait : ui.character_story.at(screen.number))
        portrait->setSprite({});
}

void Game::perform(ScreenId screen, const Scene& scene, std::size_t step) {
    const Line& line = scene.lines[step];
    // Advanced before StartVideo and line.call, so whatever they lead to already sees the
    // following step.
    next = line.rewinds ? 0 : next + 1;
    if (line.startsVideo) {
        StartVideo();
        return;
    }

    const auto person = [this](Who who) { return who == Who::played ? played() : who; };
    const Cast cast = castAt(scene, step);
    for (std::size_t slot = 0; slot < cast.size(); ++slot) {
        if (const Who who = person(cast.at(slot)); who != Who::nobody) {
            // The pose follows posed, while the name shown below follows speaker.
            const Pose pose = poseOf(who == person(line.posed), scene.ham && who == Who::bretta, line.face);
            ui.character_story.at(screen.number).at(slot)->setSprite(ui.sprite(who, pose));
        }
    }

    if (line.text) {
        scene::Label& nameCharacter = *(isChapter(screen) ? ui.nameStory : ui.nameEvent).at(screen.number);
        scene::Label& textDialog = *(isChapter(screen) ? ui.dialogStory : ui.dialogEvent).at(screen.number);
        write(nameCharacter, nameOf(person(line.speaker)));
        if (line.tellsLoot)
            write(textDialog, *line.text, loot);
        else if (line.feminineRussian && language() == Language::rus && heroines.contains(played()))
            textDialog.setText(line.feminineRussian);
        else
            write(textDialog, *line.text);
    }
    write(ui.text_story.at(screen.number), line.answers);

    if (line.clip)
        ui.fade(screen).play(line.clip);
    else if (opensScreen(scene, step))
        play(screen);
    // Last, so that what it changes on the screen is not overwritten by this step.
    if (line.call)
        (this->*line.call)();
}

void Game::conclude(const Scene& scene) {
    // Both the reset and the effects must precede goOn, which checks the next dialog against them.
    // With next left at 2, a following dialog would start at its third line or not answer.
    next = 0;
    for (const Effect& effect : scene.sets)
        apply(effect);
    goOn(scene.then);
}

void Game::apply(const Effect& effect) {
    switch (effect.kind) {
    case Effect::Kind::nothing:
        break;
    case Effect::Kind::quest:
        mirror(&Save::quest, effect.who, effect.value);
        break;
    case Effect::Kind::mode:
        mirror(&Save::mode_vuveda, effect.mode, effect.value != 0);
        break;
    case Effect::Kind::kill:
        mirror(&Save::kill_vuveda, effect.mode, plus(kill_vuveda[effect.mode], 1));
        break;
    case Effect::Kind::player:
        mirror(&Save::player, effect.who);
        break;
    case Effect::Kind::forgetOutcome:
        action_game = Outcome::none;
        break;
    case Effect::Kind::forgetSearch:
        story12.result = Outcome::none;
        break;
    case Effect::Kind::forgetAnswers:
        pello_q1 = pello_q2 = 0;
        break;
    }
}

// Answers are stored plus one, since 0 means not answered yet: answers 0 and then 2 give pello_q1
// = 1 and pello_q2 = 3. A further answer would overwrite pello_q2 until forgetAnswers clears both.
void Game::Story1_menu(int answer) {
    (pello_q1 == 0 ? pello_q1 : pello_q2) = answer + 1;
    Story1();
}

// Leaves next alone, so showing this menu does not advance the dialog.
void Game::Story2_menu() {
    write(ui.text_story[2], freeTimeMenu);
    play(grid::story(2), "_menu");
}

} // namespace game
