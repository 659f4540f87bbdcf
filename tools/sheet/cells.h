#pragma once

#include <string>
#include <vector>

#include "engine/host.h"
#include "engine/renderer.h"
#include "tools/sheet/options.h"

namespace sheet {

struct Cell {
    std::string caption;
    engine::DrawList drawing;
    engine::Rect view;
    bool startsRow = false;
};

// Plays what was baked on a real stage, and keeps the frames that were asked for.
std::vector<Cell> shootCells(const baker::Excerpt& excerpt, const Options& options,
                             engine::Host& host);

}  // namespace sheet
