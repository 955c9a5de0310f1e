/*
 * Collects the films of the five groups into one list, in group order, each with a callback that
 * owns a copy of it.
 */
#include "stage/films/films.h"

#include "stage/films/groups.h"

namespace stage {

std::vector<Cutscene> cutscenes() {
    using namespace films;
    std::vector<Cutscene> all;
    for (const auto group : {tovanEarlyFilms, tovanCityFilms, selraFilms, captainFilms, breachFilms}) {
        for (const Film& film : group())
            all.push_back({film.name, [film](scene::Node& parent) { return stageFilm(film, parent); }});
    }
    return all;
}

} // namespace stage
