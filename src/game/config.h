// The values that a publisher sets for a build. `config_check.cpp` stops the build if one of them cannot work.
#pragma once

#include <array>
#include <string_view>

namespace game::config {

/// Seven units for each placement, from the level "default" up through "1", "2", "4", "6" and "8" to "10".
inline constexpr std::array<std::string_view, 21> adUnits{
    // Coins (interstitial).
    "vuveda/coins-default", "vuveda/coins-1", "vuveda/coins-2", "vuveda/coins-4", "vuveda/coins-6", "vuveda/coins-8",
    "vuveda/coins-10",
    // Energy (rewarded).
    "vuveda/energy-default", "vuveda/energy-1", "vuveda/energy-2", "vuveda/energy-4", "vuveda/energy-6",
    "vuveda/energy-8", "vuveda/energy-10",
    // The card game (rewarded).
    "vuveda/cards-default", "vuveda/cards-1", "vuveda/cards-2", "vuveda/cards-4", "vuveda/cards-6", "vuveda/cards-8",
    "vuveda/cards-10"};

inline constexpr std::string_view adKeyword = "games";

/// Six digits each.
inline constexpr std::array<std::string_view, 6> giftCodes{
    "482913", // 12000 coins
    "705264", // 75 diamonds
    "139857", // the captain
    "264081", // 2000 coins, shown in Morvane
    "918346", // 2000 coins, shown in Quelthar
    "573620", // 2000 coins, shown in Tessorin
};

inline constexpr const char* supportLink = "https://example.org/varnook/vuveda";
inline constexpr const char* morvaneLink = "https://example.org/store/morvane";
inline constexpr const char* queltharLink = "https://example.org/store/quelthar";
inline constexpr const char* tessorinLink = "https://example.org/store/tessorin";

} // namespace game::config
