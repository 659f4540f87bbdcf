#pragma once

#include "kit/role.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// Her mother admires Vinka's outfit, the chosen pet pops up, and her uncle invites her to the farm.
class Intro2_Farmer : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Intro2_Farmer";

    static std::vector<kit::Need> names();

    explicit Intro2_Farmer(FarmerDressup& root);

private:
    static kit::Roles<Intro2_Farmer> storyRoles();
    static kit::Roles<Intro2_Farmer> waitingRoles();
    void directPets();
    void setDressup() { farmer_.outfit.dress(vinka_); }
    void everyoneTo(std::string_view pose);
    void onIconPress();

    FarmerDressup& farmer_;
    Clip& vinka_;
    int animCnt_ = 2;   // passes of the pet
    int animCnt1_ = 0;  // passes of Vinka's waiting pose
};

}  // namespace farmer
