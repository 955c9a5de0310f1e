// The save record: everything that outlives a run of the game, and its form in the save file.
#pragma once

#include "game/cast.h"
#include "game/condition.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace game {

enum class Gift { money, crystal, dravo, morvane, quelthar, tessorin };
enum class Hunt { training, captain, city, wall, headquarters };

inline constexpr std::array modes{Mode::city, Mode::wall, Mode::headquarters};
inline constexpr std::array hunts{Hunt::training, Hunt::captain, Hunt::city, Hunt::wall, Hunt::headquarters};

template <class T>
using ByMode = EnumArray<Mode, T, modes.size()>;
template <class T>
using ByHunt = EnumArray<Hunt, T, hunts.size()>;

/// What the blade, the gear, the scabbard and the mount each add to a character's power.
using Equipment = std::array<int, 4>;

/// One of an enum's values, or a key that the game does not know, which is written back as it was read.
template <class Enum>
using Keyed = std::variant<Enum, std::string>;

/// The key of `lang` until the player has chosen.
inline constexpr std::string_view noLanguage = "none";

std::string_view keyOf(Language language);

struct Save {
    /// A new game.
    Save();

    /// True until the code is redeemed.
    EnumArray<Gift, bool, 6> code;
    int money = 0;
    int energy = 0;
    int crystal = 0;
    /// The page that the collections screen is on.
    int collection = 0;
    Keyed<Language> lang;
    Keyed<Who> player;
    ByWho<int> quest;
    ByMode<int> kill_vuveda;
    ByMode<bool> mode_vuveda;
    ByWho<bool, unlockables.size()> open;
    /// The titan that waits in each hunt: who must fight it, as an index into the hunt's candidates, and its power.
    ByHunt<int> randTitan;
    ByHunt<int> randTitanPower;
    ByWho<Equipment> equip;

    bool operator==(const Save&) const = default;
};

/// One flat object, its members always in the same order.
std::string toJson(const Save& save);

struct ParsedSave {
    Save save;
    /// A member was of the wrong type or out of range, and has kept its default.
    bool damaged = false;
};

/// Nothing if the text is no JSON object. Missing members keep their defaults and extra ones are ignored.
std::optional<ParsedSave> fromJson(std::string_view text);

/// Balances and counters stop at the ends of their range.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}
constexpr int plus(int value, int amount) {
    return saturated(std::int64_t{value} + amount);
}

} // namespace game
