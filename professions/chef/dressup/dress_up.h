/*
 * Declares the dress-up screen, which keeps one wait beside the two helpers whose constructors
 * take such a wait by reference. Reactions turns the wait on when Vinka has finished an answer,
 * and Visitors restarts it when a visitor's clip has ended.
 */
#pragma once

#include "engine/graphics.h"
#include "kit/dress_up_screen.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/dressup/reactions.h"
#include "professions/chef/dressup/visitors.h"

namespace chef {

// Vinka comes home, sees by the cuckoo clock that she is late, and is dressed for her restaurant.
class KXChefProffession : public kit::DressUpScreen {
public:
    static constexpr char kSymbol[] = "KXChefProffession";

    static Setup setup();
    static std::vector<kit::Need> names();

    explicit KXChefProffession(ChefDressup& root);

private:
    void defineOpening();
    static kit::Roles<KXChefProffession> openingRoles();
    static kit::Roles<KXChefProffession> vinkaRoles();
    void openDoor();
    void callCuckoo();
    void afterHelpMeToGetReady();
    void startDressing();
    void addScore();

    void onSwap() override;
    void onItem(const kit::Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;

    ChefDressup& chef_;
    engine::Number& score_;
    // Stays above the two helpers: members are built in this order, so the wait exists before them
    // and outlives them.
    kit::Wait waiting_{75};
    Reactions reactions_;
    Visitors visitors_;
    bool dressing_ = false;
    int cuckooCnt_ = 0;
    int loopCntrV_ = 0;
};

}  // namespace chef
