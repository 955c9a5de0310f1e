// The storyboards, a file for each stretch of the story.
#pragma once

#include "stage/films/storyboard.h"

namespace stage::films {

std::vector<Film> tovanEarlyFilms();
std::vector<Film> tovanCityFilms();
std::vector<Film> selraFilms();
std::vector<Film> captainFilms();
std::vector<Film> breachFilms();

} // namespace stage::films
