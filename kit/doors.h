#pragma once

#include "kit/screen.h"

namespace kit {

// Plays both halves of a double door; `done` comes on their last frame.
inline void moveDoors(Clip& doors, Action done) {
    Clip& door1 = doors.clip("door1");
    door1.at(door1.totalFrames(), std::move(done));
    door1.gotoAndPlay("start");
    doors.clip("door2").gotoAndPlay("start");
}

}  // namespace kit
