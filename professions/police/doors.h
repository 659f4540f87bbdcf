#pragma once

#include "kit/screen.h"

namespace police {

// Plays both halves of a double door; `done` comes on their last frame.
inline void moveDoors(kit::Clip& doors, kit::Action done) {
    kit::Clip& door1 = doors.clip("door1");
    door1.at(door1.totalFrames(), std::move(done));
    door1.gotoAndPlay("start");
    doors.clip("door2").gotoAndPlay("start");
}

}  // namespace police
