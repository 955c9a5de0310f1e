// A walk through every screen, panel and popup of the game, for whatever has to look at them all.
#pragma once

#include "stage/session.h"

namespace tools {

/// Calls `stop` with the name of each sight while it is on view: "Action1", "Action1_equip".
/// The session is to be a first launch; the tour sets its state as each sight needs.
void tour(stage::Session& session, game::Language language, const std::function<void(const std::string&)>& stop);

} // namespace tools
