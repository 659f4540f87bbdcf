#pragma once

#include "engine/pack.h"
#include "tools/baker/drawings.h"

namespace baker {

// Renders, trims and compresses a drawing. The picture comes without its name.
engine::Picture rasterise(const Drawing& drawing);

}  // namespace baker
