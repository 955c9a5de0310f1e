// Captain Dravo's ride beyond the wall.
#include "stage/films/groups.h"

namespace stage::films {
namespace {

Film dravoLane() {
    return {"dravo_lane", {{.place = "places/lane"}}};
}

Film dravoTerrain() {
    return {"dravo_terrain", {{.place = "places/ruined_terrain"}}};
}

Film dravoTerrain2() {
    return {"dravo_terrain2", {{.place = "places/ruined_terrain"}}};
}

Film dravoWinField() {
    return {"dravo_win_field", {{.place = "places/open_field"}}};
}

Film dravoLoseField() {
    return {"dravo_lose_field", {{.place = "places/open_field"}}};
}

} // namespace

std::vector<Film> captainFilms() {
    return {dravoLane(), dravoTerrain(), dravoTerrain2(), dravoWinField(), dravoLoseField()};
}

} // namespace stage::films
