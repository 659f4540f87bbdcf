/*
 * Declares the screen where presses take each mouse from the floor to the carrier and from there
 * into the trap chosen earlier.
 */
#pragma once

#include "kit/carrier.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/kitchen/fidgets.h"

namespace chef {

// The child carries both mice into the trap.
class Step3_Chef : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step3_Chef";

    static std::vector<kit::Need> names();

    explicit Step3_Chef(ChefDressup& root);

private:
    void defineVinka();
    static kit::Roles<Step3_Chef> vinkaRoles();
    void releaseMice();
    void vinkaHint(std::string_view label);
    void onDown(const kit::PointerEvent& event);
    void dropMouse();
    void afterClapping();
    void vinkalastDialogDone();

    ChefDressup& chef_;
    kit::CharacterHolder vinka_;
    // Must follow vinka_, since its constructor is given that holder and defines roles on it.
    Fidgets fidgets_;
    kit::Carrier carrier_;
    Clip& trap_;
    int vinkaAnimCnt_ = 0;
    int mouseCnt_ = 0;
    // Set by the first drop and never cleared, which is how dropMouse tells the second.
    bool caughtOne_ = false;
    bool canClick_ = false;
};

}  // namespace chef
