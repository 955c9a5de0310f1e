// The two games of the class room: the gear exam and the cards.
#include "stage/screens.h"

#include <fmt/format.h>

namespace stage {
namespace {

using game::panel::Action15;

constexpr game::Text examTitle{"Экзамен: устройство КВЛ", "Exam: the KVL gear", "Exame: as peças do KVL",
                               "Examen: las piezas del KVL"};
constexpr game::Text examInstruction{"Назови каждую пронумерованную деталь.", "Name each numbered part.",
                                     "Diga o nome de cada peça numerada.", "Nombra cada pieza numerada."};

constexpr Vec2 cardSize{102, 138};
constexpr float cardGap = 14;
constexpr Vec2 cardPitch{cardSize.x + cardGap, cardSize.y + cardGap};

/// The last level's board, 6 by 4 on the felt. The first level is the middle four columns of the top three rows; the
/// second adds the fourth row, which rises from below the table; the third adds the outer columns from either side.
constexpr std::size_t gridColumns = 6;
constexpr std::size_t gridRows = 4;

struct Cells {
    std::size_t firstColumn, columns, firstRow, rows;
};
constexpr Cells firstLevel{1, 4, 0, 3};
constexpr Cells bottomRow{1, 4, 3, 1};
constexpr std::array<Cells, 2> sideColumns{{{0, 1, 0, 4}, {gridColumns - 1, 1, 0, 4}}};

/// The timer stands on the wood to the left of the felt, so that the board can have the felt's whole height.
constexpr float timerX = -520;

Vec2 cell(std::size_t column, std::size_t row) {
    return {(static_cast<float>(column) - static_cast<float>(gridColumns - 1) / 2) * cardPitch.x,
            (static_cast<float>(gridRows - 1) / 2 - static_cast<float>(row)) * cardPitch.y};
}

/// The cards go where they lie on the board while their panel is in its shown place.
void addCards(Node& parent, Vec2 shownAt, Action15& cards, Cells cells) {
    for (std::size_t row = cells.firstRow; row < cells.firstRow + cells.rows; ++row) {
        for (std::size_t column = cells.firstColumn; column < cells.firstColumn + cells.columns; ++column) {
            const std::size_t number = cards.item.size();
            const Vec2 at = cell(column, row) - shownAt;
            cards.item.push_back(
                &button(parent, {at.x, at.y, cardSize.x, cardSize.y}, theme::bareButton,
                        {fmt::format("Click_item{}", number), [&cards, number] { cards.Click_item(number); }}));
        }
    }
}

void addCards(Node& parent, Action15::Slider& panel, Action15& cards, Cells cells) {
    panel.node = &parent.add();
    const Vec2 shownAt = panel.axis == Property::x ? Vec2{panel.shown, 0} : Vec2{0, panel.shown};
    addCards(*panel.node, shownAt, cards, cells);
}

} // namespace

void buildExam(Stage& stage) {
    constexpr std::size_t optionCount = 7;
    const Set set = stage.addScreen(game::grid::action(9));
    backdrop(set.root, "class_room", 0.4F);
    Node& plate = panel(set.root, {-306, 0, 636, 688}, "ui/parchment");
    stage.caption(label(plate, {0, 292, 560, 54}, theme::sized(theme::onBrass, 38)), examTitle);
    stage.caption(label(plate, {0, 244, 560, 40}, {.size = 26, .color = theme::slate}), examInstruction);
    picture(plate, {0, -52, 582, 520}, "ui/gear_diagram");

    Node& sheet = panel(set.root, {324, 0, 600, 688});
    for (int part = 1; part <= 6; ++part) {
        const float y = 372 - 90 * static_cast<float>(part);
        label(sheet, {-248, y, 60, 70}, theme::sized(theme::heading, 44), std::to_string(part));
        auto& answer = sheet.add<scene::Dropdown>({32, y, 490, 82}, sliced("ui/dropdown"),
                                                  theme::leftAligned(theme::onBrass), optionCount);
        icon(answer, {204, 0}, 40, "next").set(Property::rotation, -90);
        stage.game.ui.drop_action9.push_back(&answer);
    }
    icon(button(sheet, {32, -274, 490, 92}, theme::brassButton, stage.call("Action9_check", &Game::Action9_check)), {},
         64, "check");
    enter(set.opening, plate, {-40, 0});
    enter(set.opening, sheet, {40, 0});
}

void buildCardGame(Stage& stage) {
    game::Refs& ui = stage.game.ui;
    Action15& cards = stage.game.memorial;
    const Set set = stage.addScreen(game::grid::action(15));
    backdrop(set.root, "card_table");

    cards.sprite_fone = {"cards/back"};
    for (std::size_t value = 0; value < Action15::cardCount / 2; ++value)
        cards.sprite_item.push_back({fmt::format("cards/face{}", value)});
    addCards(set.root, {}, cards, firstLevel);
    addCards(set.root, cards.object_level1, cards, bottomRow);
    for (std::size_t side = 0; side < sideColumns.size(); ++side)
        addCards(set.root, cards.object_level2.at(side), cards, sideColumns.at(side));
    cards.object_timer.node = &addTimer(set.root, {timerX, 0}, cards.text_timer);

    Node& rules = panel(set.root, {0, 0, 780, 440});
    icon(rules, {-250, 66}, 180, "cards");
    const TextButton start =
        textButton(rules, {150, -140, 400, 96}, theme::brassButton, {"HideInfo", event(cards, &Action15::HideInfo)});
    const TextButton exit =
        textButton(rules, {-210, -140, 280, 96}, theme::inkButton, {"ExitGame", event(cards, &Action15::ExitGame)});
    cards.object_info.node = &rules;
    cards.button_info = {start.button, exit.button};

    // As wide as the rules, so that both stay on the felt.
    Node& result = panel(set.root, {0, 0, 780, 460});
    const TextButton again =
        textButton(result, {-182, -146, 340, 104}, theme::inkButton, {"Result", event(cards, &Action15::Result)});
    const TextButton reward =
        textButton(result, {182, -146, 340, 104}, theme::brassButton, {"Reward", event(cards, &Action15::Reward)});
    cards.object_result.node = &result;
    cards.text_message = &label(result, {0, 64, 700, 270}, theme::sized(theme::body, 34));
    cards.text_result = again.label;
    cards.button_result = again.button;
    cards.button_reward = ui.button_action[15] = reward.button;

    ui.text_action[15] = {start.label, exit.label, &label(rules, {100, 66, 480, 240}, theme::sized(theme::body, 36)),
                          reward.label};
    set.opening.atStart(event(cards, &Action15::ShowInfo));
}

} // namespace stage
