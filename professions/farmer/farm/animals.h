#pragma once

#include "kit/no_repeat_bag.h"
#include "kit/role.h"

namespace farmer {

class Step3_Farmer;
template <class Part>
struct FarmCues;

// The cart and the pig, the carrots and the rabbit, the crow and the scarecrow, and the butterfly.
class Animals {
public:
    explicit Animals(Step3_Farmer& farm);

    void onPress(const kit::PointerEvent& event);

    void randomCrow();
    void rabbitDigs() { rabbit_.gotoAndStop(1); }
    void butterflyComes() { butterfly_.gotoAndPlay(2); }
    void sendAway();

    static std::vector<kit::Need> names();

private:
    template <class Part>
    friend struct FarmCues;
    enum class PigReaction { laugh, shock };

    static kit::Roles<Animals> roles();
    void directRabbit();
    void directButterfly();
    // The rabbit's next stage of its visit.
    void nextStage();

    void tipTheCart();
    void offerACarrot();
    void shakeTheScarecrow();
    // False if no crow is perched.
    bool flushTheCrow();

    Step3_Farmer& farm_;
    kit::Clip& fallingFruit_;
    kit::Clip& pig_;
    kit::Clip& rabbit_;
    kit::Clip& crow_;
    kit::Clip& butterfly_;
    kit::NoRepeatBag<PigReaction> vinkaPigArr_{PigReaction::laugh, PigReaction::shock};
    int loopCntR_ = 0;
};

}  // namespace farmer
