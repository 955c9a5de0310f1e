#include "game/action/panels.h"

#include "game/config.h"

#include <span>

namespace game::panel {
namespace {

using Sheet = Action1::Sheet;

/// The other sheets cover only the first four of the hub's buttons, and leave the rest in use.
bool fillsScreen(Sheet sheet) {
    return sheet == Sheet::choice || sheet == Sheet::store;
}

std::span<scene::Button* const> coveredBy(Sheet sheet, const Buttons& buttons) {
    return std::span(buttons).first(fillsScreen(sheet) ? buttons.size() : 4);
}

} // namespace

void Action1::Action_start() const {
    show(button_action1);
    hide(object_action1.values);
    lock(button_action1);
}

void Action1::opening(Sheet sheet) const {
    object_action1[sheet]->show();
    lock(button_action1);
    if (scene::Button* back = back_action1[sheet])
        back->lock();
}

void Action1::opened(Sheet sheet) const {
    hide(coveredBy(sheet, button_action1));
    if (fillsScreen(sheet))
        hide(std::array{object_action1[Sheet::equipment], object_action1[Sheet::tasks], object_action1[Sheet::rest]});
    else
        unlock(button_action1);
    if (scene::Button* back = back_action1[sheet])
        back->unlock();
}

void Action1::closing(Sheet sheet) const {
    show(coveredBy(sheet, button_action1));
    lock(button_action1);
    back_action1[sheet]->lock();
}

void Action1::closed(Sheet sheet) const {
    object_action1[sheet]->hide();
    unlock(button_action1);
}

void Action8::FrameUpdate(float frameTime) {
    // This label is Russian in every language.
    print(*text_skip, timer_.over() ? "Пропустить" : "Пропустить через {0} сек.", timer_.whole());
    skip->setEnabled(timer_.over());
    timer_.run(frameTime);
}

void Action8::Ads_start() {
    timer_ = Countdown(5);
    // At once, or the second half of a double tap could skip the wait before the next frame.
    FrameUpdate(0);
}

void Action8::Button_ads() {
    network_.openLink(config::supportLink);
}

void HuntScreen::Lack_start() const {
    lack->show();
    lock(button_action);
}

void HuntScreen::Lack_end() const {
    lack->hide();
    unlock(button_action);
}

} // namespace game::panel
