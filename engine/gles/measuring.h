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
    // Each picture where it has ink and is not covered, by the program that its quads need, or past
    // the frame's 16th draw call by a wider one that shades them the same.
    real,
    whole,  // each picture's whole quad, covered or not, by the same programs
    bare,   // each picture's whole quad, by one plain sample: the least drawing can cost
};

}  // namespace engine::gles
