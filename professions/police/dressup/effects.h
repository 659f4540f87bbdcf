#pragma once

#include "kit/outfit.h"

namespace police {

// Puts one of the clips ApplyEffect1 to ApplyEffect3 where things of that slot are worn. The
// dress-up does not show them.
void setPosOfEffect(kit::Node& effectMC, kit::Slot slot);

}  // namespace police
