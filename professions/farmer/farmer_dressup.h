#pragma once

#include "kit/choice_screen.h"
#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace farmer {

class Intro1_Farmer;
class KXFarmerProffession;
struct PetChoice;
using PetSelection = kit::LineUp<PetChoice>;
class Intro2_Farmer;
class Step2_Farmer;
class Step3_Farmer;

// Vinka visits her uncle, falls in the mud, changes, chooses a pet and grows a plant.
class FarmerDressup : public kit::ProfessionOf<FarmerDressup> {
public:
    // The planting, which play never opens, is among them so that it can be reached at all.
    using Screens = kit::Screens<Intro1_Farmer, KXFarmerProffession, PetSelection, Intro2_Farmer,
                                 Step2_Farmer, Step3_Farmer>;

    FarmerDressup(shell::Shell& shell, engine::Assets assets);

    // What the dress-up and the pet choice leave for the later screens.
    kit::Outfit outfit;
    int currentPet = 1;
    // It grows over every visit until the application exits.
    unsigned& gameScore();

    void startLevel();
    void createPetSelection();
    void createIntro2();
    void createStep3();

    void onBackPressed_Game() override;

private:
    void startGame() override;

    kit::Ref<Step3_Farmer> farm_;
};

}  // namespace farmer
