// Whom the story has fight each of the fifteen fights, and at what point of their story, so that a tool or a test opens
// a fight as play would. A hunt is fought by whoever it calls for; its row names one character that it may call.
#pragma once

#include "game/game.h"

#include <string>

namespace tools {

struct FightOpening {
    std::size_t number;
    game::Operation open;
    game::Who who;
    int progress;

    std::string name() const { return "Fight" + std::to_string(number); }
};

/// By their numbers.
inline constexpr FightOpening fightOpenings[] = {
    {0, &game::Game::Fight0, game::Who::tovan, 3},    {1, &game::Game::Fight1, game::Who::dravo, 5},
    {2, &game::Game::Fight2, game::Who::dravo, 1},    {3, &game::Game::Fight3, game::Who::tovan, 8},
    {4, &game::Game::Fight4, game::Who::tovan, 10},   {5, &game::Game::Fight5, game::Who::tovan, 11},
    {6, &game::Game::Fight6, game::Who::selra, 4},    {7, &game::Game::Fight7, game::Who::hamrik, 2},
    {8, &game::Game::Fight8, game::Who::pello, 8},    {9, &game::Game::Fight9, game::Who::selra, 7},
    {10, &game::Game::Fight10, game::Who::pello, 10}, {11, &game::Game::Fight11, game::Who::tovan, 5},
    {12, &game::Game::Fight12, game::Who::bretta, 5}, {13, &game::Game::Fight13, game::Who::gorrik, 0},
    {14, &game::Game::Fight14, game::Who::gorrik, 5},
};

} // namespace tools
