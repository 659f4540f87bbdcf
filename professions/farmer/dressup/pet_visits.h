#pragma once

#include "kit/no_repeat_bag.h"
#include "kit/role.h"
#include "kit/screen.h"

namespace farmer {

class KXFarmerProffession;

// The six pets that run into the dress-up. Each frame of the holder `pet` is one stage of a visit.
class PetVisits {
public:
    explicit PetVisits(KXFarmerProffession& screen);

    // The next pet takes the place of any that is there.
    void callRandomPets();
    // The same, with its count of passes cleared.
    void callAfresh();
    // Sends off a pet that is standing by Vinka.
    void removePet();
    void clear();

    static std::vector<kit::Need> names();

private:
    static kit::Roles<PetVisits> roles();

    KXFarmerProffession& screen_;
    kit::Clip& holder_;
    kit::NoRepeatBag<std::string_view> petsArr_;
    int petAnimCnt_ = 0;
    int henPasses_ = 0;
};

}  // namespace farmer
