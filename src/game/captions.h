// Captions that more than one screen shows.
#pragma once

#include "game/text.h"

namespace game::caption {

inline constexpr Text leave{"Уйти", "Leave", "Sair", "Salir"};
inline constexpr Text back{"Назад", "Back", "Voltar", "Atrás"};
// Matches back in Russian and English but not in Portuguese and Spanish, so swapping the two
// constants would change the caption in those two languages only.
inline constexpr Text backFromNotice{"Назад", "Back", "De volta", "Espalda"};
inline constexpr Text buyEquipment{"Купить снаряжение", "Buy equipment", "Comprar equipamento", "Comprar equipo"};
inline constexpr Text enterCode{"Ввести код", "Enter code", "Insira o código", "Ingrese el código"};
inline constexpr Text openVarnook{"Открыть Varnook", "Open Varnook", "Abrir Varnook", "Abrir Varnook"};

} // namespace game::caption
