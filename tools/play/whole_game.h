#pragma once

#include "shell/shell.h"
#include "tools/play/player.h"

namespace play {

// Launches the real game, with all its modules.
std::unique_ptr<Subject> wholeGame(engine::Host& host, uint32_t seed);

// The shell of a player that was given `wholeGame`.
shell::Shell& shellOf(Player& player);
// The same, or none before the shell is up.
shell::Shell* shellIn(Player& player);

}  // namespace play
