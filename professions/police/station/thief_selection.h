#pragma once

#include "kit/choice_screen.h"
#include "professions/police/police_root.h"

namespace police {

// Six thieves in a line-up; the child picks the one to chase.
struct ThiefChoice {
    using Root = Police_Plumdash;
    static constexpr char kSymbol[] = "ThiefSelection";
    static constexpr char kDoor[] = "DoorToolSelection_Police";

    static ChoiceScreen::Setup setup() { return {.option = "btn", .go = "btnJail"}; }
    static int& choice(Root& root) { return root.selectedThief; }
    static void next(Root& root) { root.createPoliceOutsideScreen(); }
};

}  // namespace police
