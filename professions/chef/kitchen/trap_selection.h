#pragma once

#include "kit/choice_screen.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/sounds.h"

namespace chef {

// The trap of an earlier visit still counts as a choice.
class TrapSelection_Chef : public kit::ChoiceScreen {
public:
    static constexpr char kSymbol[] = "TrapSelection_Chef";

    static Setup setup() { return {.option = "trap", .go = "btnKitchen"}; }
    static std::vector<kit::Need> names() { return ChoiceScreen::names(kSymbol, setup()); }

    explicit TrapSelection_Chef(ChefDressup& root)
        : ChoiceScreen(root, kSymbol, setup()), chef_(root) {}

private:
    void onChosen(int option) override {
        chef_.memory().selectedTrap = option;
        playSound(SOUND_GLOW);
    }
    bool hasChoice() const override { return chef_.memory().selectedTrap != 0; }
    void onGo() override { chef_.createStep3(); }

    ChefDressup& chef_;
};

}  // namespace chef
