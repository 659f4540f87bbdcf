#pragma once

#include <memory>

#include "engine/gles/gles_renderer.h"

namespace hosts {

// The real renderer with no display. Its context is made when something is first drawn.
class OffscreenRenderer final : public engine::Renderer {
public:
    // Without a GPU nothing is drawn and captures are white.
    explicit OffscreenRenderer(bool gpu = true);
    ~OffscreenRenderer() override;

    // There is no screen, but the work is done, so that it can be measured.
    void present(const engine::DrawList& list, engine::Rect view, int width, int height) override;
    engine::Image capture(const engine::DrawList& list, engine::Rect view, int width,
                          int height) override;
    void dropTextures() override;

    // With its context current. Throws if the system has no OpenGL ES.
    engine::gles::GlesRenderer& gles();

    // Captures throw meanwhile, as they would when memory runs out.
    bool capturesThrow = false;

private:
    class Context;

    bool gpu_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<engine::gles::GlesRenderer> gles_;
};

}  // namespace hosts
