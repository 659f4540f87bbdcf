#pragma once

#include <memory>
#include <vector>

#include "engine/gles/measuring.h"
#include "engine/renderer.h"

namespace engine::gles {

class Surface;

// Draws with OpenGL ES 2 or WebGL 1. The host keeps a context current around every call, the
// destructor too; the screen needs an 8-bit stencil.
class GlesRenderer final : public Renderer {
public:
    GlesRenderer();
    ~GlesRenderer() override;

    void present(const DrawList& list, Rect view, int width, int height) override;
    Image capture(const DrawList& list, Rect view, int width, int height) override;
    void dropTextures() override;

    // Draws as present does, but into that surface: for measuring, and for pictures compared where
    // there is no screen.
    void draw(const DrawList& list, Rect view, const Surface& target);
    void setShading(Shading shading);

    // What present does after a frame, for a host that draws no screen: makes a program that a
    // later frame may need.
    void prepareNext();

    // Each draw call from now on is told there, until this is given null.
    void keepCalls(std::vector<DrawnCall>* calls);

    // While the context is lost nothing is drawn; afterwards everything is uploaded again.
    void setContextLost(bool lost);

    // How much must be decoded before that list can be shown.
    size_t missingTexels(const DrawList& list) const;

    // Of the latest present or capture.
    int drawCalls() const { return drawCalls_; }
    size_t textureBytes() const;
    // Made so far; the driver makes the code of each at its first draw, or before.
    int programs() const;

private:
    struct Device;

    std::unique_ptr<Device> device_;  // null while the context is lost
    int drawCalls_ = 0;
};

// What a capture gives where there is nothing to draw with.
Image whiteImage(int width, int height);

}  // namespace engine::gles
