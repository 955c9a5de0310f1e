// Each family of screens is laid out, animated and bound in one file of its own.
#pragma once

#include "stage/kit.h"

namespace stage {

void loadSprites(game::Refs& ui);

void buildLanguageScreen(Stage& stage);
void buildHub(Stage& stage);
void buildNotices(Stage& stage);
void buildChapters(Stage& stage);
void buildEvents(Stage& stage);
void buildVideoScreen(Stage& stage);
void buildMaps(Stage& stage);
void buildFights(Stage& stage);
void buildHunts(Stage& stage);
void buildExam(Stage& stage);
void buildCardGame(Stage& stage);

/// The operations behind a chapter's shop.
struct ShopBindings {
    std::string itemStem;
    void (Game::*item)(std::size_t);
    Binding exit;
};
/// Adds the equipment shop to chapter 0 or 6.
void buildShop(Stage& stage, const Set& set, game::panel::ShopChapter& panelClass, game::ShopRefs& refs,
               const ShopBindings& bindings);

} // namespace stage
