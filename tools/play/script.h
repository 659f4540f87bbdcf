#pragma once

#include <string_view>

namespace play {

class Player;

// Throws a Failure that names the line.
void runScript(Player& player, std::string_view script);

// Whether a line may begin with that word.
bool isCommand(std::string_view word);

}  // namespace play
