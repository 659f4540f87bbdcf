#pragma once

#include "kit/module_root.h"
#include "kit/role.h"
#include "kit/screen.h"

namespace kit {

// Plays both halves of a double door; `done` comes on their last frame.
inline void moveDoors(Clip& doors, Action done) {
    Clip& door1 = doors.clip("door1");
    door1.at(engine::Frame::last(), std::move(done));
    door1.gotoAndPlay("start");
    doors.clip("door2").gotoAndPlay("start");
}

// What `moveDoors` asks of a double door of that clip.
inline std::vector<Need> doorNames(const std::string& doors) {
    return childrenOf(doors, {{"door1", {"start"}}, {"door2", {"start"}}});
}

}  // namespace kit
