#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine::gles {

// Where a picture has ink, as triangles over its texels that meet edge to edge. Shading them draws
// the pixels that shading the whole picture would, exactly, as long as no sample is taken further
// than kOutlineReach texels from its fragment, what they leave out being clear that far around, and
// as long as the texture place is found from the pixel (on drivers that interpolate a varying equal
// at every vertex to that same value): interpolated over other triangles, it rounds otherwise.
struct Outline {
    std::vector<Point> points;        // in texels, from the top left of the picture
    std::vector<uint16_t> triangles;  // three indices into `points` a triangle
    float inked = 1;                  // the share of the picture that the triangles cover
    int solidFrom = 0, solidTo = 0;   // the longest run of rows that are opaque edge to edge

    // Where the pixels it leaves out of a quad of that many are worth more than the triangles it
    // adds and the dearer fragments that find their place from the pixel.
    bool pays(float pixels) const;
};

constexpr float kOutlineReach = 2;

// A triangle's edge along the picture's edge, from a corner to some point short of the next, is
// exactly the quad's only where that edge runs along the target's rows or columns: once a driver
// snaps both ends to its grid, a pixel on a turned edge may fall on the other side.
struct Outlines {
    Outline upright;
    Outline turned;  // ends on the picture's edges only at its corners
};

// Without triangles where leaving out the clear parts would not pay for them.
Outlines outlinesOf(const Image& image);

}  // namespace engine::gles
