// The cutscenes, and the still pictures that are staged the same way.
#pragma once

#include "scene/video_player.h"

#include <string_view>
#include <vector>

namespace stage {

struct Cutscene {
    std::string_view name;
    scene::VideoPlayer::Reel reel;
};

std::vector<Cutscene> cutscenes();

/// Builds the picture of a dialog event's moment under `parent`. It fills the wide canvas and does not move.
void stageEvent(std::size_t number, scene::Node& parent);

} // namespace stage
