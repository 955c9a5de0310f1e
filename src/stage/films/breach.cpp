// The breach, as Marrek, Lisset and Hamrik see it.
#include "stage/films/groups.h"

namespace stage::films {
namespace {

Film marrekWall() {
    return {"marrek_wall", {{.place = "places/breach"}}};
}

Film lissetHead() {
    return {"lisset_head", {{.place = "places/headquarters"}}};
}

Film grenmorWall() {
    return {"grenmor_wall", {{.place = "places/wall_top"}}};
}

Film grenmorWall2() {
    return {"grenmor_wall2", {{.place = "places/wall_outside"}}};
}

} // namespace

std::vector<Film> breachFilms() {
    return {marrekWall(), lissetHead(), grenmorWall(), grenmorWall2()};
}

} // namespace stage::films
