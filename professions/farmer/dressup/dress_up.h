/*
 * Declares the farmer's dress-up screen, which owns Vinka's reactions and the pets. Each of the
 * two keeps a reference back to the screen and reaches the other through it, which is why both are
 * public: a pet's stage shows a pose, and the end of some poses sends the pet off.
 */
#pragma once

#include "engine/graphics.h"
#include "kit/dress_up_screen.h"
#include "kit/wait.h"
#include "professions/farmer/dressup/pet_visits.h"
#include "professions/farmer/dressup/reactions.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// The dress-up in the barn, where picks score points and the pets keep running in.
class KXFarmerProffession : public kit::DressUpScreen {
public:
    static constexpr char kSymbol[] = "KXFarmerProffession";

    static std::vector<kit::Need> names();

    explicit KXFarmerProffession(FarmerDressup& root);

    kit::Wait idle{80, true};
    Reactions reactions;
    PetVisits pets;

    void endTheGame();

private:
    enum class Waiting { knock, beQuick, hurryUp, pet };

    void onEnter();
    void randomExpression();
    void addScore();

    void dress(Clip& figure) override;
    void onSwap() override;
    void onItem(const kit::Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;

    FarmerDressup& farmer_;
    engine::Number& scoreTxt_;
    kit::Wait greeting_{15, true};
    // `pet` is listed four times, so a full round of seven draws brings four pets and each of the
    // three poses once.
    kit::NoRepeatBag<Waiting> waiting_{Waiting::knock, Waiting::beQuick, Waiting::hurryUp,
                                       Waiting::pet,   Waiting::pet,     Waiting::pet,
                                       Waiting::pet};
};

}  // namespace farmer
