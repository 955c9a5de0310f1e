// A game on a device in memory, played by taps through the shipped scene.
#pragma once

#include "tools/sandbox.h"

#include <gmock/gmock.h>

namespace tests {

using game::Game;
using game::Language;
using game::Save;
using enum game::Who;

/// A save in English that opens on the hub: that character is played, at that point of their story.
Save saveAs(game::Who who, int progress);

class Play {
public:
    /// With no save, a first launch. The first screen has settled when this returns.
    explicit Play(const std::optional<Save>& save = std::nullopt, unsigned seed = 1, bool adsInStock = true);
    /// From the text of a save file, which need not be one that the game itself would write.
    Play(std::string_view saveFile, unsigned seed);

    tools::Sandbox sandbox;

    stage::Session& session() { return *session_; }
    Game& game() { return session_->game(); }
    /// For hasty taps and exact waits: nothing settles by itself.
    tools::Player player() { return tools::Player(*session_); }

    std::string screen() { return player().screen(); }
    bool canTap(std::string_view name) { return player().button(name) != nullptr; }
    bool shows(std::string_view text);
    bool showsPicture(std::string_view name);

    /// Taps each in turn and waits until nothing moves. Throws, and so fails the test, if one takes no tap.
    void tap(std::initializer_list<std::string_view> names);
    void tap(std::string_view name) { tap({name}); }
    /// Taps the dialog box until it is gone, and answers how many taps that took.
    int readOn();

    /// What a pause writes to the file.
    Save saved();
    /// Quits and launches again.
    void restart();

private:
    bool adsInStock_;
    std::optional<stage::Session> session_;
};

} // namespace tests
