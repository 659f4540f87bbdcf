#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine::gles {

// For finding what a frame costs: a draw call's program and the triangles it shaded, in pixels,
// within `kept`: all of the target, or the rows it was kept to.
struct DrawnCall {
    std::string program;
    std::vector<std::array<Point, 3>> triangles;
    Rect kept;
};

// How pictures are painted. The plainer ways are for measuring what the real one saves.
enum class Shading {
    real,   // each picture where it has ink and is not covered, by the program that its quads need
    whole,  // each picture's whole quad, covered or not, by that program
    bare,   // each picture's whole quad, by one plain sample: the least drawing can cost
};

}  // namespace engine::gles
