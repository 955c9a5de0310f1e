// Everybody who appears in the story, and what they are called.
#pragma once

#include "game/enum_array.h"
#include "game/text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace game {

enum class Who : std::uint8_t {
    nobody,
    // The playable ten, in the order of the save file.
    tovan,
    pello,
    selra,
    bretta,
    tamsk,
    marrek,
    dravo,
    gorrik,
    lisset,
    hamrik,
    // Unlocked with diamonds and played in one fight each.
    brul_titan,
    grenmor_titan,
    // Met along the way.
    zelvi,
    nella,
    quessa,
    strovan,
    instructor,
    fennick,
    ulvo,
    guard,
    guard2,
    // The voice that explains the rules. It has no portrait.
    developer,
    // In a script: whichever character is being played.
    played,
};

inline constexpr std::array characters{Who::tovan,  Who::pello, Who::selra,  Who::bretta, Who::tamsk,
                                       Who::marrek, Who::dravo, Who::gorrik, Who::lisset, Who::hamrik};

inline constexpr std::array unlockables{Who::tovan,  Who::pello,  Who::selra,      Who::bretta,
                                        Who::tamsk,  Who::marrek, Who::dravo,      Who::gorrik,
                                        Who::lisset, Who::hamrik, Who::brul_titan, Who::grenmor_titan};

/// One value for each of the first `count` people after `nobody`.
template <class T, std::size_t count = characters.size()>
using ByWho = EnumArray<Who, T, count, Who::tovan>;

inline constexpr auto portrayedCount = static_cast<std::size_t>(Who::guard2);

/// A set of people.
class People {
public:
    constexpr People(std::initializer_list<Who> members) {
        for (const Who who : members)
            bits_ |= bit(who);
    }

    constexpr bool contains(Who who) const { return (bits_ & bit(who)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }

private:
    static constexpr std::uint32_t bit(Who who) { return 1U << static_cast<unsigned>(who); }

    std::uint32_t bits_ = 0;
};

inline constexpr People cadets{Who::tovan,  Who::pello,  Who::selra,  Who::bretta, Who::tamsk,
                               Who::marrek, Who::gorrik, Who::lisset, Who::hamrik};
inline constexpr People playable{Who::tovan,  Who::pello, Who::selra,  Who::bretta, Who::tamsk,
                                 Who::marrek, Who::dravo, Who::gorrik, Who::lisset, Who::hamrik};
inline constexpr People heroines{Who::selra, Who::bretta, Who::lisset};
/// The three squads that fight the titan-slaying modes.
inline constexpr People citySquad{Who::tovan, Who::pello, Who::selra};
inline constexpr People wallSquad{Who::bretta, Who::tamsk, Who::marrek};
inline constexpr People headquartersSquad{Who::gorrik, Who::lisset, Who::hamrik};

/// The elements of a sprite set. Only bretta has the three with the ham. The faces after them are for the lines that
/// ask for one: anguished for a cry, grief, fear or exhaustion; thinking, with the mouth shut, for a thought; glad for
/// joy; startled, eyes wide and jaw dropped, for a cry of shock or alarm. Those who have no such face say the line
/// with their speaking one.
enum class Pose {
    listening,
    speaking,
    listeningWithHam,
    speakingWithHam,
    thinkingWithHam,
    anguished,
    thinking,
    glad,
    startled
};
inline constexpr std::size_t poseCount = static_cast<std::size_t>(Pose::startled) + 1;

/// The name under which the save file and the drawings know them: "tovan".
std::string_view keyOf(Who who);

/// The name over their lines: "Tovan Drask".
const Text& nameOf(Who who);

} // namespace game
