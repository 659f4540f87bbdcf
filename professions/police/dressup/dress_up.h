/*
 * Declares the screen that joins Vinka's clothes to three helpers for her reactions, the thief and
 * the key. Each helper is built with this screen and reaches the others through it.
 */
#pragma once

#include "kit/dress_up_screen.h"
#include "professions/police/dressup/jumping_key.h"
#include "professions/police/dressup/reactions.h"
#include "professions/police/dressup/thief_gags.h"

namespace police {

// The child dresses Vinka while a thief sneaks about.
class KXPoliceProffession : public DressUpScreen {
public:
    static constexpr char kSymbol[] = "KXPoliceProffession";

    static Setup setup();
    static std::vector<kit::Need> names();

    explicit KXPoliceProffession(Police_Plumdash& root);

    // Public because the helpers use it through the screen: the key, for one, counts her laughs on
    // its loopCntrV.
    Reactions reactions;
    ThiefGags thief;

    // Two other ways on, which nothing in the game takes.
    void createSignature();
    void closeTheDoor();

private:
    static kit::Roles<KXPoliceProffession> closingRoles();
    void onEnter();
    void onItem(const Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;
    void onSwap() override;

    void putOn(const Item& clothing);
    void takeInHand(const Item& item);
    void putOnGround(const Item& item);
    void holdThief(const Item& item);

    Police_Plumdash& police_;
    // The key's constructor defines clips on vinka, which the base class has already built by
    // then.
    JumpingKey key_;
    Wait greeting_{15, true};
    int endLaughs_ = 0;
};

}  // namespace police
