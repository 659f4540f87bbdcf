#pragma once

#include <string>

namespace bench {

// Draw calls a frame may take, in play and on a module's first screens alike.
inline constexpr int kDrawCallBudget = 40;

// Draws each module's first screens on the software driver, and compares what that costs with the
// same quads through a bare one-texture shader. Prints a table; false if a budget is exceeded.
// With `calls`, also each draw call of a module's first screen: its program and what it shades.
// With `shots`, a folder, each screen timed goes there drawn each way, as MODULE-N-paint.png,
// -whole and -bare; throws if one cannot be written.
bool measureFill(bool calls = false, const std::string& shots = "");

}  // namespace bench
