// Tovan and Pello in the breached city.
#include "stage/films/groups.h"

namespace stage::films {
namespace {

Film tovanWinTitan() {
    return {"tovan_win_titan", {{.place = "places/street"}}};
}

Film tovanLoseTitan() {
    return {"tovan_lose_titan", {{.place = "places/street"}}};
}

Film tovanRoof() {
    return {"tovan_roof", {{.place = "places/roofs"}}};
}

Film tovanFightRoof() {
    return {"tovan_fight_roof", {{.place = "places/roofs"}}};
}

Film tovanWinRoof() {
    return {"tovan_win_roof", {{.place = "places/roofs"}}};
}

Film pelloHead() {
    return {"pello_head", {{.place = "places/headquarters"}}};
}

Film pelloHead2() {
    return {"pello_head2", {{.place = "places/headquarters_hall"}}};
}

} // namespace

std::vector<Film> tovanCityFilms() {
    return {tovanWinTitan(), tovanLoseTitan(), tovanRoof(), tovanFightRoof(),
            tovanWinRoof(),  pelloHead(),      pelloHead2()};
}

} // namespace stage::films
