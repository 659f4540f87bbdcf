#pragma once

#include "kit/profession_root.h"

namespace kit {

// Closes a profession: darkens the screen and drops that profession's panel in. Once it has landed,
// its button leads to the map. The screen must already have stopped acting on input.
void showLevelUp(ProfessionRoot& root, Screen& screen);
// What it will ask of the pack.
std::vector<Need> levelUpNeeds(shell::Profession profession);

}  // namespace kit
