#pragma once

#include <map>

#include "kit/no_repeat_bag.h"
#include "kit/outfit.h"
#include "kit/role.h"

namespace farmer {

class KXFarmerProffession;

// Vinka's clips on the dress-up. A pose is named without its "Vinka" and "_Farmer".
class Reactions {
public:
    explicit Reactions(KXFarmerProffession& screen);

    void show(std::string_view pose);
    bool shows(std::string_view pose) const;
    // Only from her normal pose; each of a category's reactions comes once before any comes again.
    void reactTo(kit::Slot slot);
    // One of her four answers to a pet.
    void addRandomVinka();

    static std::vector<kit::Need> names();
    // The clip of a pose.
    static std::string symbol(std::string_view pose);

    void onSwap() { laughCnt_ = 0; }
    void clearLoopCount() { loopCntrV_ = 0; }

private:
    struct Reaction {
        std::string_view pose;
        kit::SoundId sound;  // played at once
    };

    void fillBags();
    static kit::Roles<Reactions> roles();

    KXFarmerProffession& screen_;
    std::map<kit::Slot, kit::NoRepeatBag<Reaction>> bags_;

    // A clip that is cut short leaves its count to the next one on the same counter.
    int loopCntrT_ = 0;
    int loopCntrV_ = 0;
    int laughCnt_ = 0;
    int tapShoe_ = 0;
    int scareCnt_ = 0;
    int fltrCnt_ = 0;
};

}  // namespace farmer
