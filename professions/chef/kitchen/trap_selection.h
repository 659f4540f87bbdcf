#pragma once

#include "kit/choice_screen.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/sounds.h"

namespace chef {

// The trap that catches the mice. The trap of an earlier visit still counts as a choice, and the
// mice's screen silences the click of going on.
struct TrapChoice {
    using Root = ChefDressup;
    static constexpr char kSymbol[] = "TrapSelection_Chef";
    static constexpr bool kEarlierCounts = true;

    static kit::ChoiceScreen::Setup setup() {
        return {.option = "trap", .go = "btnKitchen", .chosenSound = SOUND_GLOW, .goSound = {}};
    }
    static int& choice(Root& root) { return root.memory().selectedTrap; }
    static void next(Root& root) { root.createStep3(); }
};

}  // namespace chef
