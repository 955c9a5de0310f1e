// The still pictures behind the dialog events. Each takes up the moment at which a film has ended.
#include "stage/films/films.h"
#include "stage/films/storyboard.h"

namespace stage {
namespace films {
namespace {

Shot afterTovanWall() {
    return {.place = "places/wall_top"};
}

Shot afterTovanWinTitan() {
    return {.place = "places/street"};
}

Shot afterTovanWinGrenmor() {
    return {.place = "places/wall_top"};
}

Shot afterSelraTitan2() {
    return {.place = "places/gate"};
}

Shot afterGrenmorWall2() {
    return {.place = "places/breach"};
}

Shot afterTovanRoof() {
    return {.place = "places/roofs"};
}

Shot afterTovanWinRoof() {
    return {.place = "places/roofs"};
}

Shot afterSelraRoof() {
    return {.place = "places/roofs"};
}

Shot afterSelraSquare() {
    return {.place = "places/square"};
}

Shot afterSelraWinSquare() {
    return {.place = "places/square"};
}

Shot afterPelloHead2() {
    return {.place = "places/headquarters_hall"};
}

Shot afterMarrekWall() {
    return {.place = "places/breach"};
}

Shot afterLissetHead() {
    return {.place = "places/headquarters"};
}

/// By the event's number.
constexpr std::array eventShots{afterTovanWall,    afterTovanWinTitan,  afterTovanWinGrenmor, afterSelraTitan2,
                                afterGrenmorWall2, afterTovanRoof,      afterTovanWinRoof,    afterSelraRoof,
                                afterSelraSquare,  afterSelraWinSquare, afterPelloHead2,      afterMarrekWall,
                                afterLissetHead};

} // namespace
} // namespace films

void stageEvent(std::size_t number, scene::Node& parent) {
    films::stageMoment(films::eventShots.at(number)(), 0, parent);
}

} // namespace stage
