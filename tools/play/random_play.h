#pragma once

#include "tools/play/player.h"

namespace play {

// Random touches, back keys and deactivations for that many frames. Never confirms an exit.
void monkey(Player& player, int frames);

// Random touches, none of which leaves or undoes the profession, until its level-up button is live.
void finish(Player& player);

}  // namespace play
