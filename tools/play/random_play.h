#pragma once

#include "tools/play/player.h"

namespace play {

// Random touches, back keys and deactivations for that many frames. Never confirms an exit.
void monkey(Player& player, int frames);

inline constexpr char kLevelUpButton[] = "btnNextLevelup";

enum class WaysOut { taken, none };

// Random touches until `goal` can be touched, leaving a screen now and then by a way out and
// coming back, unless told not to.
void finish(Player& player, const std::string& goal = kLevelUpButton,
            WaysOut waysOut = WaysOut::taken);

}  // namespace play
