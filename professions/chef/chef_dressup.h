#pragma once

#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace chef {

// What is kept from one visit to the next.
struct Memory {
    int selectedTrap = 0;  // from 1; 0 until one has been chosen
    unsigned gameScore = 0;
};

// Vinka dresses as a chef, catches the mice that ate her cake, and serves in her restaurant.
class ChefDressup : public kit::ProfessionRoot {
public:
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
