/*
 * Looks up a character's string key and display name in one constant table indexed by Who. Nothing
 * is built at run time, and what both functions return stays valid for the whole program.
 */
#include "game/cast.h"

namespace game {
namespace {

struct Person {
    std::string_view key;
    Text name;
};

// Names of people have one Latin spelling, shared by English, Portuguese and Spanish; titles such
// as Instructor are written out per language instead.
constexpr Text fullName(const char* cyrillic, const char* latin) {
    return {cyrillic, latin, latin, latin};
}

constexpr Text guardLabel{"Охранник", "Guard", "Guarda", "Guardia"};

// Entries are found by position, so their order must follow Who. An entry put in the middle
// without the same change there would give every later character its neighbour's key and name.
constexpr ByWho<Person, portrayedCount + 1> people{{{
    {"tovan", fullName("Тован Драск", "Tovan Drask")},
    {"pello", fullName("Пелло Винск", "Pello Vinsk")},
    {"selra", fullName("Сельра Дурноу", "Selra Durnow")},
    {"bretta", fullName("Бретта Келлим", "Bretta Kellim")},
    {"tamsk", fullName("Тамск Холвей", "Tamsk Holvey")},
    {"marrek", fullName("Маррек Оствалл", "Marrek Ostvall")},
    {"dravo", fullName("Драво Дурноу", "Dravo Durnow")},
    {"gorrik", fullName("Горрик Тессел", "Gorrik Tessel")},
    {"lisset", fullName("Лиссет Васкел", "Lisset Vaskel")},
    {"hamrik", fullName("Хамрик Паллон", "Hamrik Pallon")},
    {"brul_titan", {"Титан Брул", "Brul Titan", "Titã Brul", "Titán Brul"}},
    {"grenmor_titan", {"Титан Гренмор", "Grenmor Titan", "Titã Grenmor", "Titán Grenmor"}},
    {"zelvi", fullName("Зельви", "Zelvi")},
    {"nella", fullName("Нелла Фенвальд", "Nella Fenwald")},
    {"quessa", fullName("Квесса Мирроу", "Quessa Mirrow")},
    {"strovan", fullName("Строван Келдейн", "Strovan Keldane")},
    {"instructor", {"Инструктор", "Instructor", "Instrutor", "Instructor"}},
    {"fennick", fullName("Феннек Зарн", "Fennick Zarn")},
    {"ulvo", fullName("Ульво Тринн", "Ulvo Trinn")},
    {"guard", guardLabel},
    {"guard2", guardLabel},
    {"developer", {"Разработчик", "Developer", "Desenvolvedor", "Elaborador"}},
}}};

} // namespace

std::string_view keyOf(Who who) {
    return people[who].key;
}

const Text& nameOf(Who who) {
    return people[who].name;
}

} // namespace game
