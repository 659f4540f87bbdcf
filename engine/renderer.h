#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/pack.h"

namespace engine {

// The scene is drawn by listing these, back to front, in stage units. A list is plain data: it can
// be kept and shown again, and no logic ever needs a GPU.
namespace draw {

struct Paint {
    ColorMatrix color;
    float alpha = 1;
};

// A baked picture over `matrix` times its bounds.
struct Sprite {
    const Picture* picture;
    Matrix matrix;
    Paint paint;
};

// An image made at run time, one unit to the pixel, its top left corner at the matrix's origin.
struct Bitmap {
    std::shared_ptr<const Image> image;
    Matrix matrix;
    Paint paint;
};

// A convex patch of one colour.
struct Quad {
    std::array<Point, 4> corners;
    Color color;
    float alpha = 1;
};

// What lies between BeginMask and UseMask is not seen: until the matching EndMask, everything shows
// only where that is at least half opaque. Masks nest.
struct BeginMask {};
struct UseMask {};
struct EndMask {};

// What lies between the two is smeared over a span of `extent` units. Blurs do not nest.
struct BeginBlur {};
struct EndBlur {
    Point extent;
};

}  // namespace draw

using DrawCommand = std::variant<draw::Sprite, draw::Bitmap, draw::Quad, draw::BeginMask,
                                 draw::UseMask, draw::EndMask, draw::BeginBlur, draw::EndBlur>;
using DrawList = std::vector<DrawCommand>;

class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws `view` of the list, stretched over the whole screen of that size in pixels.
    virtual void present(const DrawList& list, Rect view, int width, int height) = 0;
    // The same into an opaque image, white where nothing is drawn. Empty if it cannot be drawn, as
    // while the context is lost.
    virtual Image capture(const DrawList& list, Rect view, int width, int height) = 0;
    // Frees every texture. Whatever is drawn again is uploaded again.
    virtual void dropTextures() = 0;
};

}  // namespace engine
