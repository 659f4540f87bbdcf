#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/gles/batch.h"
#include "engine/gles/occlusion.h"

namespace engine::gles {

struct Target {
    GLuint framebuffer;  // 0 is the screen
    int width;
    int height;
};

// One drawing of a list into a target.
class Pass {
public:
    // `layer` is where blurred things are drawn first; it is made when needed and kept for reuse.
    Pass(Batch& batch, Textures& textures, std::unique_ptr<Surface>& layer, Target target,
         Rect view);

    void run(const DrawList& list);

private:
    // Each open mask owns one bit of the stencil.
    struct Mask {
        GLuint bit;
        bool inUse;
    };
    struct Blur {
        std::vector<Mask> outerMasks;
        Rect covered;
    };

    void perform(const draw::Sprite& sprite);
    void perform(const draw::Bitmap& bitmap);
    void perform(const draw::Quad& quad);
    void perform(draw::BeginMask);
    void perform(draw::UseMask);
    void perform(draw::EndMask);
    void perform(draw::BeginBlur);
    void perform(const draw::EndBlur& blur);

    void paint(const Corners& corners, const Region& region, const draw::Paint& paint,
               const Outline* outline = nullptr);
    Occlusion::Sight sight(const Corners& corners) const;
    bool reaches(const Corners& corners);
    void start(GLuint framebuffer, float brightness);
    void applyMasks();
    const Mask* maskBeingDrawn() const;

    Batch& batch_;
    Textures& textures_;
    std::unique_ptr<Surface>& layer_;
    Target target_;
    Rect screen_;
    Matrix toPixels_;
    std::vector<Mask> masks_;
    std::optional<Blur> blur_;
    Occlusion occlusion_;
    size_t command_ = 0;  // the one being performed
};

}  // namespace engine::gles
