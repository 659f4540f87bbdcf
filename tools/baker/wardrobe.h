#pragma once

#include "tools/baker/library.h"

namespace baker {

// The `states` of a clip with `slot`, and perhaps `piece`.
Value statesOfSlot(const Library& library, const Value& slot, const Value& piece);

// The `layers` of a clip with `strip`.
Value layersOfStrip(const Value& strip, const Value& with);

}  // namespace baker
