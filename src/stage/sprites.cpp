// The sets of pictures that the rules choose from.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

using enum Who;

constexpr scene::Color dimmed = theme::ink.at(0.24F);

scene::Sprite pose(Who who, std::string_view name, scene::Color tint = scene::transparent) {
    return {fmt::format("cast/{}_{}", game::keyOf(who), name), tint};
}

void loadCast(game::Refs& ui) {
    for (std::size_t number = 1; number <= game::portrayedCount; ++number) {
        const auto who = static_cast<Who>(number);
        ui.poses[who] = {pose(who, "listening", dimmed), pose(who, "speaking")};
    }
    ui.poses[bretta].push_back(pose(bretta, "listening_ham", dimmed));
    ui.poses[bretta].push_back(pose(bretta, "speaking_ham"));
    // The cadets who speak through the darkest hours of the city's fall.
    for (const Who who : {pello, selra, bretta})
        ui.anguish[who] = pose(who, "anguished");
    for (const Who who : game::characters)
        ui.sprite_character[who] = pose(who, "speaking");

    // Page by page: each member's silhouette, then their picture. The last two are not to be had yet.
    for (const Who who : {tovan, pello, selra, bretta, tamsk, marrek, gorrik, lisset, hamrik, dravo, quessa, strovan}) {
        ui.sprite_collection.push_back(pose(who, "listening", theme::ink.at(0.94F)));
        ui.sprite_collection.push_back(pose(who, "speaking"));
    }
}

} // namespace

void loadSprites(game::Refs& ui) {
    loadCast(ui);
    ui.sprite_action1 = {{"places/barracks"}, {"places/captain_room"}};
    ui.sprite_titan = {{"titans/city0"}, {"titans/city1"}, {"titans/city2"}};
    ui.sprite_map_titan = ui.sprite_titan;
    ui.sprite_map_titan.emplace_back(); // Nothing stands there while the mode is off.
    for (const char* hunters : {"tovan", "pello", "selra", "wall", "headquarters"}) {
        for (const char* outcome : {"win", "lose"})
            ui.sprite_action7.push_back({fmt::format("results/{}_{}", hunters, outcome)});
    }
    constexpr std::array slots{"blade", "gear", "scabbard", "mount"};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        for (int tier = 0; tier < 4; ++tier)
            ui.sprite_equip.at(slot).push_back({fmt::format("items/{}{}", slots.at(slot), tier)});
    }
}

} // namespace stage
