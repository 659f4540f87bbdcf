#pragma once

#include "tools/sheet/cells.h"

namespace sheet {

// The cells in wrapped rows, each under its caption.
engine::Image printPage(const std::vector<Cell>& cells, const Options& options,
                        engine::Renderer& renderer);

}  // namespace sheet
