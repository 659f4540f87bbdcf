#pragma once

#include "kit/screen.h"

namespace artist {

// The home button's answer: silence, a door that closes over the screen once, then `closed`.
void closeExitDoor(kit::Screen& screen, kit::Action closed);
// What the door asks of the pack.
std::vector<kit::Need> exitDoorNames();

}  // namespace artist
