#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/architect/architect_root.h"

namespace architect {

// Vinka finds the pets in the ruins of her model, and calls for help until the door is pressed.
class IntroScreen_Vivadara : public kit::Screen {
public:
    static constexpr char kSymbol[] = "IntroScreen_Vivadara";

    static std::vector<kit::Need> names();

    explicit IntroScreen_Vivadara(Vivadara_Plumdash& root);

private:
    static kit::Roles<IntroScreen_Vivadara> dogRoles();
    static kit::Roles<IntroScreen_Vivadara> catRoles();
    static kit::Roles<IntroScreen_Vivadara> vinkaRoles();
    void onDoor();

    Vivadara_Plumdash& architect_;
    kit::CharacterHolder vinka_, dog_, cat_;
    kit::Wait entry_{80, true};
    int loopCntV_ = 0;
};

}  // namespace architect
