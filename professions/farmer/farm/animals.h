#pragma once

#include "kit/no_repeat_bag.h"
#include "kit/screen.h"

namespace farmer {

class Step3_Farmer;

// The cart and the pig, the carrots and the rabbit, the crow and the scarecrow, and the butterfly.
class Animals {
public:
    explicit Animals(Step3_Farmer& farm);

    void onPress(std::string_view name);

    void randomCrow();
    void rabbitDigs() { rabbit_.gotoAndStop(1); }
    void butterflyComes() { butterfly_.gotoAndPlay(2); }
    void sendAway();

private:
    enum class PigReaction { laugh, shock };

    void directPig();
    void directRabbit();
    void directCrow();
    void directButterfly();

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
