#pragma once

#include "kit/choice_screen.h"

namespace doctor {

// Six cards that lie over a screen and keep all presses from it.
class ChoicePanel : public kit::ChoiceScreen {
public:
    struct Setup {
        std::string option;
        std::string go;
        bool needsChoice;
        std::function<void(int)> chosen;
        kit::Action done;
    };

    ChoicePanel(kit::ModuleRoot& root, std::string_view symbol, const Setup& setup)
        : ChoiceScreen(
              root, symbol,
              {.option = setup.option, .go = setup.go, .actsOnPress = true, .stopsEffects = false}),
          panel_(setup) {}

private:
    void onChosen(int option) override { panel_.chosen(option); }
    bool hasChoice() const override { return !panel_.needsChoice || ChoiceScreen::hasChoice(); }
    void onGo() override {
        panel_.done();
        playSound(kit::kClick);
    }

    Setup panel_;
};

}  // namespace doctor
