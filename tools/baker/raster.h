#pragma once

#include "engine/pack.h"
#include "tools/baker/drawings.h"

namespace baker {

// That part of a drawing, at its density.
engine::Image render(const Drawing& drawing, engine::Rect view);

// Renders, trims and compresses a drawing. The picture comes without its name.
engine::Picture rasterise(const Drawing& drawing);

}  // namespace baker
