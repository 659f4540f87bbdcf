#pragma once

#include "kit/wait.h"
#include "professions/architect/dressup/toys.h"

namespace architect::dressup {

// What happens in the room by itself: the cat, the toy mouse, the phone and the dog.
class RoomScenes {
public:
    // `rest` returns Vinka to her neutral pose and tidies the room; `idle` is her wait.
    RoomScenes(kit::DressUpScreen& screen, Toys& toys, kit::Wait& idle, const kit::Action& rest);

    void tick();
    // Puts the toy mouse away, and counts on towards the next scene.
    void resume();
    // For a toy: sends all but the dog away, and counts no more.
    void suspend();
    void endAll();

private:
    void directCatAndMouse(const kit::Action& rest);
    void directDog(kit::Wait& idle);
    void putMouseAway();

    kit::DressUpScreen& screen_;
    Toys& toys_;
    kit::Wait next_{300, true};
};

}  // namespace architect::dressup
