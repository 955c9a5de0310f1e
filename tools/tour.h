// A walk through every screen, panel and popup of the game, for whatever has to look at them all.
#pragma once

#include "stage/session.h"

namespace tools {

/// Calls `stop` with the name of each sight while it is on view: "Action1", "Action1_equip".
/// The session is to be a first launch; the tour sets its state as each sight needs.
void tour(stage::Session& session, game::Language language, const std::function<void(const std::string&)>& stop);

/// Puts the card table as a player who has never played finds it, whatever the rounds before left on it: nothing won
/// or owed, the first level, every card face down.
void clearCardTable(game::Game& game);

} // namespace tools
