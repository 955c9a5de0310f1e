// The vocabulary in which chapters and events are written. `Game::tell` performs them, one step to a tap.
#pragma once

#include "game/cast.h"
#include "game/condition.h"
#include "game/text.h"

#include <array>
#include <optional>
#include <span>

namespace game {

class Game;
using Operation = void (Game::*)();

/// Who stands in each portrait slot. Slot 0 is the played character's.
using Cast = std::array<Who, 3>;

/// One step of a scene. Whoever speaks takes the speaking pose and the rest of the cast listens.
struct Line {
    Who speaker = Who::nobody;
    std::optional<Text> text{};
    const char* feminineRussian = nullptr;
    bool tellsLoot = false;
    Who posed = Who::nobody;
    /// The face of the one in the speaking pose.
    Pose face = Pose::speaking;
    std::optional<Cast> cast{};
    std::span<const Text> answers{};
    const char* clip = nullptr;
    bool startsVideo = false;
    bool rewinds = false;
    Operation call = nullptr;

    /// This line with one thing changed.
    template <class Member, class Value>
    constexpr Line but(Member Line::*member, Value value) const {
        Line changed = *this;
        changed.*member = Member{value};
        return changed;
    }

    /// Plays this clip. The first line of a scene, and the first after a video, play the opening clip unasked.
    constexpr Line plays(const char* name) const { return but(&Line::clip, name); }
    /// From this line on, these people are on stage.
    constexpr Line with(Cast people) const { return but(&Line::cast, people); }
    /// This person takes the speaking pose, though the words are not theirs.
    constexpr Line posing(Who who) const { return but(&Line::posed, who); }
    /// The one in the speaking pose shows their anguished face: the line is a cry, grief, fear or exhaustion.
    constexpr Line anguished() const { return but(&Line::face, Pose::anguished); }
    /// ...their thinking face: the line is a thought, written in parentheses, and nobody hears it. The mouth stays
    /// shut, so a thought in grief is shown this way too.
    constexpr Line thinking() const { return but(&Line::face, Pose::thinking); }
    /// ...their glad face: the line is joy, cheer or triumph.
    constexpr Line glad() const { return but(&Line::face, Pose::glad); }
    /// ...their startled face: the line is a cry of shock or alarm, not of anger.
    constexpr Line startled() const { return but(&Line::face, Pose::startled); }
    /// The Russian wording when the played character is a woman.
    constexpr Line toHer(const char* russian) const { return but(&Line::feminineRussian, russian); }
    /// Writes these captions on the chapter's menu buttons.
    constexpr Line offering(std::span<const Text> captions) const { return but(&Line::answers, captions); }
    /// Leaves the step counter at 0, because something other than the next button leads on.
    constexpr Line rewinding() const { return but(&Line::rewinds, true); }
    /// Calls this operation last.
    constexpr Line calling(Operation operation) const { return but(&Line::call, operation); }
};

constexpr Line say(Who speaker, Text text) {
    return {.speaker = speaker, .text = text, .posed = speaker};
}

/// The last line stays in the box while this person makes up their mind, with their thinking face.
constexpr Line ponder(Who who) {
    return {.posed = who, .face = Pose::thinking};
}

/// A cutscene in mid-scene; skipping it goes on with the next line.
inline constexpr Line video{.startsVideo = true};

/// Something that the end of a scene changes.
struct Effect {
    enum class Kind { nothing, quest, mode, kill, player, forgetOutcome, forgetSearch, forgetAnswers };

    Kind kind = Kind::nothing;
    Who who = Who::nobody;
    Mode mode = Mode::city;
    int value = 0;
};

using Effects = std::array<Effect, 5>;

constexpr Effect quest(Who who, int value) {
    return {.kind = Effect::Kind::quest, .who = who, .value = value};
}
constexpr Effect opens(Mode mode) {
    return {.kind = Effect::Kind::mode, .mode = mode, .value = 1};
}
constexpr Effect closes(Mode mode) {
    return {.kind = Effect::Kind::mode, .mode = mode, .value = 0};
}
constexpr Effect countsKill(Mode mode) {
    return {.kind = Effect::Kind::kill, .mode = mode};
}
constexpr Effect playAs(Who who) {
    return {.kind = Effect::Kind::player, .who = who};
}
inline constexpr Effect forgetOutcome{.kind = Effect::Kind::forgetOutcome};
inline constexpr Effect forgetSearch{.kind = Effect::Kind::forgetSearch};
inline constexpr Effect forgetAnswers{.kind = Effect::Kind::forgetAnswers};

/// A scene is chosen anew at every tap: the first of its chapter whose `who` and `when` fit.
struct Scene {
    /// The played characters it is for; empty for anyone.
    People who{};
    Conditions when{};
    Cast cast{};
    /// Bretta holds the ham.
    bool ham = false;
    /// The step of the first line, where a scene branches off in the middle of another.
    int from = 0;
    /// With none, `then` opens at once and the step counter is left alone.
    std::span<const Line> lines{};
    /// The tap after the last line makes these changes and opens `then`. Without `then` that tap does nothing.
    Effects sets{};
    Operation then = nullptr;
};

/// A chapter or an event.
struct Script {
    std::span<const Scene> scenes;
    /// Captions of the chapter's menu, written at every step.
    std::span<const Text> menu{};
};

} // namespace game
