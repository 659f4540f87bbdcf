#pragma once

#include "tools/play/player.h"

namespace play {

// Random touches, back keys and deactivations for that many frames. Never confirms an exit.
void monkey(Player& player, int frames);

inline constexpr char kLevelUpButton[] = "btnNextLevelup";

// Random touches, none of which leaves or undoes the profession, until `goal` can be touched.
void finish(Player& player, const std::string& goal = kLevelUpButton);

}  // namespace play
