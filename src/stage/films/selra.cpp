// Selra's story.
#include "stage/films/groups.h"

namespace stage::films {
namespace {

Film selraScarf() {
    return {"selra_scarf", {{.place = "places/lane"}}};
}

Film selraEnd() {
    return {"selra_end", {{.place = "places/parade_ground"}}};
}

Film selraTitan() {
    return {"selra_titan", {{.place = "places/gate"}}};
}

Film selraTitan2() {
    return {"selra_titan2", {{.place = "places/gate"}}};
}

Film selraRoof() {
    return {"selra_roof", {{.place = "places/roofs"}}};
}

Film selraSquare() {
    return {"selra_square", {{.place = "places/square"}}};
}

Film selraWinSquare() {
    return {"selra_win_square", {{.place = "places/square"}}};
}

} // namespace

std::vector<Film> selraFilms() {
    return {selraScarf(), selraEnd(), selraTitan(), selraTitan2(), selraRoof(), selraSquare(), selraWinSquare()};
}

} // namespace stage::films
