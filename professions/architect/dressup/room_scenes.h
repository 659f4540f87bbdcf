#pragma once

#include "kit/wait.h"
#include "professions/architect/dressup/toys.h"

namespace architect::dressup {

// What happens in the room by itself: the cat, the toy mouse, the phone and the dog.
class RoomScenes {
public:
    // What the screen of that clip asks for them.
    static std::vector<kit::Need> names(const std::string& screen);

    // `rest` returns Vinka to her neutral pose and tidies the room; `idle` is her wait.
    RoomScenes(kit::DressUpScreen& screen, Toys& toys, kit::Wait& idle, const kit::Action& rest);

    void tick();
    // Puts the toy mouse away, and counts on towards the next scene.
    void resume();
    // For a toy: sends all but the dog away, and counts no more.
    void suspend();
    void endAll();

private:
    static kit::Roles<RoomScenes> petRoles();
    void directDog(kit::Wait& idle);
    void putMouseAway();
    kit::Clip& rat() const;

    kit::DressUpScreen& screen_;
    Toys& toys_;
    kit::Action rest_;
    kit::Wait next_{300, true};
};

}  // namespace architect::dressup
