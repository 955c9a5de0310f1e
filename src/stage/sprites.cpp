// The sets of pictures that the rules choose from.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

using enum Who;
using game::Pose;

constexpr scene::Color dimmed = theme::ink.at(0.24F);

scene::Sprite pose(Who who, std::string_view name, scene::Color tint = scene::transparent) {
    return {fmt::format("cast/{}_{}", game::keyOf(who), name), tint};
}

void loadCast(game::Refs& ui) {
    const auto picture = [&ui](Who who, Pose element) -> scene::Sprite& {
        return ui.poses[who].at(static_cast<std::size_t>(element));
    };
    for (std::size_t number = 1; number <= game::portrayedCount; ++number) {
        const auto who = static_cast<Who>(number);
        ui.poses[who].resize(game::poseCount);
        picture(who, Pose::listening) = pose(who, "listening", dimmed);
        picture(who, Pose::speaking) = pose(who, "speaking");
    }
    picture(bretta, Pose::listeningWithHam) = pose(bretta, "listening_ham", dimmed);
    picture(bretta, Pose::speakingWithHam) = pose(bretta, "speaking_ham");
    // A thought over the ham: she hugs it, eyes shut and lips sealed, as when she listens, but in full light.
    picture(bretta, Pose::thinkingWithHam) = pose(bretta, "listening_ham");
    // The cadets who speak through the darkest hours of the city's fall.
    for (const Who who : {pello, selra, bretta})
        picture(who, Pose::anguished) = pose(who, "anguished");
    // Whoever is played tells themselves when they need a rest, and Fennick wonders once.
    for (const Who who : game::characters)
        picture(who, Pose::thinking) = pose(who, "thinking");
    picture(fennick, Pose::thinking) = pose(fennick, "thinking");
    picture(tovan, Pose::glad) = pose(tovan, "glad");
    // Those who cry out in shock: at a titan gone, a friend's news, a cadet in the pantry, a scout's teasing.
    for (const Who who : {tovan, selra, tamsk, quessa, guard})
        picture(who, Pose::startled) = pose(who, "startled");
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
