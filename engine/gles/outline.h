#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine::gles {

// Where a picture has ink, as triangles over its texels that meet edge to edge, and end on the
// picture's edges only at its corners. Shading them leaves every pixel as shading the whole
// picture would, as long as no sample is taken further than kOutlineReach texels from its
// fragment: what they leave out is clear that far around.
struct Outline {
    std::vector<Point> points;        // in texels, from the top left of the picture
    std::vector<uint16_t> triangles;  // three indices into `points` a triangle
    float inked = 1;                  // the share of the picture that the triangles cover
    int solidFrom = 0, solidTo = 0;   // the longest run of rows that are opaque edge to edge

    // Where the pixels it leaves out of the quad are worth more than the triangles it adds.
    bool pays(float pixels) const;
};

constexpr float kOutlineReach = 2;

// Without triangles where leaving out the clear parts would not pay for them.
Outline outlineOf(const Image& image);

}  // namespace engine::gles
