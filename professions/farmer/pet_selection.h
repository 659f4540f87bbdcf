#pragma once

#include "kit/choice_screen.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

class PetSelection : public kit::ChoiceScreen {
public:
    static constexpr char kSymbol[] = "PetSelection";

    static Setup setup() { return {.option = "btn", .go = "btnFarm"}; }
    static std::vector<kit::Need> names() { return ChoiceScreen::names(kSymbol, setup()); }

    explicit PetSelection(FarmerDressup& root)
        : ChoiceScreen(root, kSymbol, setup()), farmer_(root) {}

private:
    void onChosen(int option) override { farmer_.currentPet = option; }
    void onGo() override {
        farmer_.createIntro2();
        playSound(kit::kClick);
    }

    FarmerDressup& farmer_;
};

}  // namespace farmer
