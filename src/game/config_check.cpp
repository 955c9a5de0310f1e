// Stops the build when a value in config.h cannot work.
#include "game/config.h"

#include <algorithm>

namespace game::config {
namespace {

// Counts every value against the whole list. A value finds itself once, so a second copy makes the
// count 2 and the check fails.
constexpr bool allDifferent(const auto& values) {
    return std::ranges::all_of(values, [&](auto value) { return std::ranges::count(values, value) == 1; });
}

// The range runs from '!' to '~', which shuts out blanks, control characters and every byte beyond
// ASCII, whether `char` is signed or not.
constexpr bool isWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter <= '~'; });
}

constexpr bool isGiftCode(std::string_view text) {
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

constexpr bool isLink(std::string_view text) {
    return isWord(text) && text.find("://") != std::string_view::npos;
}

static_assert(std::ranges::all_of(giftCodes, isGiftCode), "config.h: each of the six gift codes must be six digits");
static_assert(allDifferent(giftCodes), "config.h: a gift code is repeated");
// A list with fewer than 21 entries still compiles, its tail filled with empty views. `isWord`
// refuses those, so a forgotten unit is caught here.
static_assert(std::ranges::all_of(adUnits, isWord), "config.h: each of the 21 ad units must be given, without blanks");
static_assert(allDifferent(adUnits), "config.h: an ad unit is repeated");
static_assert(!adKeyword.empty(), "config.h: the ad keyword is empty");
static_assert(isLink(supportLink) && isLink(morvaneLink) && isLink(queltharLink) && isLink(tessorinLink),
              "config.h: each link must be a whole address, such as https://example.org/page");

} // namespace
} // namespace game::config
