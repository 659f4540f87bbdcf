#pragma once

#include "kit/choice_screen.h"
#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace chef {

class KXChefProffession;
class Step2_Chef;
struct TrapChoice;
using TrapSelection_Chef = kit::LineUp<TrapChoice>;
class Step3_Chef;
class Step4_Chef;

// What is kept from one visit to the next.
struct Memory {
    int selectedTrap = 0;  // from 1; 0 until one has been chosen
    unsigned gameScore = 0;
};

// Vinka dresses as a chef, catches the mice that ate her cake, and serves in her restaurant.
class ChefDressup : public kit::ProfessionOf<ChefDressup> {
public:
    using Screens =
        kit::Screens<KXChefProffession, Step2_Chef, TrapSelection_Chef, Step3_Chef, Step4_Chef>;

    ChefDressup(shell::Shell& shell, engine::Assets assets);

    // What the dress-up leaves for the later screens.
    kit::Outfit outfit;
    Memory& memory() const { return shell().memory<Memory>(); }

    void createStep2();
    void createTrapSelection();
    void createStep3();
    void createStep4();

private:
    void startGame() override;
};

}  // namespace chef
