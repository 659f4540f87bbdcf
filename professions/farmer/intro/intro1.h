#pragma once

#include "kit/role.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// Vinka greets her uncle and falls in the mud. Her own timeline carries the script.
class Intro1_Farmer : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Intro1_Farmer";

    static std::vector<kit::Need> names();

    explicit Intro1_Farmer(FarmerDressup& root);

private:
    static kit::Roles<Intro1_Farmer> storyRoles();
    static kit::Roles<Intro1_Farmer> waitingRoles();
    void onVinkaClick();
    void onIconPress();

    FarmerDressup& farmer_;
    Clip& vinka_;
    bool wantsClick_ = false;
    int animCnt1_ = 0;
};

}  // namespace farmer
