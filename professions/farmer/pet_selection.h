#pragma once

#include "kit/choice_screen.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// The pet that comes along to the uncle's farm.
struct PetChoice {
    using Root = FarmerDressup;
    static constexpr char kSymbol[] = "PetSelection";

    static kit::ChoiceScreen::Setup setup() { return {.option = "btn", .go = "btnFarm"}; }
    static int& choice(Root& root) { return root.currentPet; }
    static void next(Root& root) { root.createIntro2(); }
};

}  // namespace farmer
