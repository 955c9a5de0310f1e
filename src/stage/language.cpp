// The first screen of a new game: the title, and a button for each language in its own words.
#include "stage/screens.h"

namespace stage {

void buildLanguageScreen(Stage& stage) {
    constexpr game::Text ownName{"Русский", "English", "Português", "Español"};

    Node& screen = stage.scene.addScreen("Lang", game::grid::languagePlace);
    backdrop(screen, "title");
    picture(screen, {0, 232, 600, 195}, "ui/title");
    float x = -435;
    for (const game::Language language : game::languages) {
        const auto choose = [&stage, language] {
            stage.game.Lang(language);
            stage.translateCaptions();
        };
        textButton(screen, {x, -274, 266, 96}, {theme::brassButton.skin, theme::sized(theme::onBrass, 34)},
                   {"Lang_" + std::string(keyOf(language)), choose})
            .label->setText(ownName[language]);
        x += 290;
    }
}

} // namespace stage
