#pragma once

#include "kit/choice_screen.h"

namespace doctor {

// Six cards that lie over a screen and keep all presses from it.
class ChoicePanel : public kit::ChoiceScreen {
public:
    // Its clip, and the names of the options and of the button that goes on.
    struct Cards {
        const char* symbol;
        const char* option;
        const char* go;
    };
    struct Setup {
        bool needsChoice;
        std::function<void(int)> chosen;
        kit::Action done;
    };

    ChoicePanel(kit::ModuleRoot& root, const Cards& cards, const Setup& setup)
        : ChoiceScreen(root, cards.symbol, choice(cards)), panel_(setup) {}

    static std::vector<kit::Need> names(const Cards& cards) {
        std::vector<kit::Need> rows = ChoiceScreen::names(cards.symbol, choice(cards));
        rows.push_back({cards.symbol});
        return rows;
    }

private:
    static ChoiceScreen::Setup choice(const Cards& cards) {
        return {.option = cards.option, .go = cards.go, .actsOnPress = true, .stopsEffects = false};
    }

    void onChosen(int option) override { panel_.chosen(option); }
    bool hasChoice() const override { return !panel_.needsChoice || ChoiceScreen::hasChoice(); }
    void onGo() override { panel_.done(); }

    Setup panel_;
};

}  // namespace doctor
