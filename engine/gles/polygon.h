#pragma once

#include <array>
#include <vector>

#include "engine/geometry.h"

namespace engine::gles {

// Top left, top right, bottom right, bottom left, in the pixels of the target.
using Corners = std::array<Point, 4>;
// Convex, its corners in turn.
using Polygon = std::vector<Point>;

Corners cornersOf(const Rect& rect, const Matrix& matrix = {});

// Whether the quad's edges run along the target's rows and columns, each exactly.
bool upright(const Corners& corners);

// The engine draws without what follows: it is the geometry that the bench and the tests measure
// what is shaded with.

Polygon clipped(Polygon polygon, const Rect& within);

double areaOf(const Polygon& polygon);

}  // namespace engine::gles
