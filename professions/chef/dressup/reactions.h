#pragma once

#include "kit/dress_up_screen.h"
#include "kit/no_repeat_bag.h"
#include "kit/wait.h"

namespace chef {

inline constexpr char kDressedPose[] = "VinkaChefDressNormal_Chef";

// How Vinka answers what she is given to wear, and who comes by.
class Reactions {
public:
    Reactions(kit::DressUpScreen& screen, kit::Wait& waiting);

    // Only while she stands waiting.
    void reactTo(const kit::Item& item);
    // Back to her waiting pose, and the visitors may come again.
    void vinkaTalkingDone();
    void restartPasses() { vinkaAnimCnt_ = 0; }

    static std::vector<kit::Need> names();

private:
    struct Reaction {
        std::string_view clip;  // none: she looks at the tool that she was given
        kit::SoundId line;
    };

    void fillBags();
    static kit::Roles<Reactions> roles();

    kit::DressUpScreen& screen_;
    kit::Wait& waiting_;
    std::map<kit::Slot, kit::NoRepeatBag<Reaction>> bags_;
    kit::NoRepeatBag<kit::SoundId> toolLines_;
    int vinkaAnimCnt_ = 0;
    // These two outlast a swap, so an interrupted welcome for Zido is shorter the next time.
    int ziziCnt_ = 0;
    int ziziCnt1_ = 0;
};

}  // namespace chef
