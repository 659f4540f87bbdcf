#pragma once

#include "kit/carrier.h"
#include "kit/dress_up_screen.h"
#include "professions/architect/ringing_phone.h"

namespace architect::dressup {

// The four toys that the child can carry to Vinka, the aeroplane, and her wish for one of them.
class Toys {
public:
    // What the screen of that clip asks for them.
    static std::vector<kit::Need> names(const std::string& screen);

    // `landed` comes when the aeroplane is back.
    Toys(kit::DressUpScreen& screen, const kit::Action& landed);

    RingingPhone phone;

    bool isCarrying() const { return carrier_.carried(); }
    // Does nothing unless that is a toy's name and the hand is free.
    void pickUp(const kit::PointerEvent& event);
    // True if the press has given Vinka the carried toy.
    bool give();
    // Keeps the carried toy above a strip that has just been built.
    void keepOnTop();

    void askForOne();
    // Shows exactly the toys that are neither carried nor being played with.
    void showUnused();
    void landAeroplane();
    // As they are while Vinka rests: quiet, and all for the taking.
    void tidy();

private:
    void allow(std::string_view toy, bool allowed);

    kit::DressUpScreen& screen_;
    kit::Carrier carrier_;
};

}  // namespace architect::dressup
