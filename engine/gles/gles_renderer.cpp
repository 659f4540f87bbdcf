/*
 * Draws lists of commands to the screen, to a surface or into an image read back to memory. What
 * belongs to the GL context sits in one device, which is null while the context is lost, so each
 * public call checks for it first. A frame runs a pass over the list, then takes the batch's count
 * of draw calls, which also sets that count back to zero for the next frame. After a frame shown
 * on the screen, at most one more program is made ahead of need.
 */
#include "engine/gles/gles_renderer.h"

#include <utility>

#include "engine/gles/ahead.h"
#include "engine/gles/pass.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine::gles {
namespace {

// Whether the picture just read is what was drawn. A lost context reads zeros without a word.
bool readWell() {
#ifdef __EMSCRIPTEN__
    if (emscripten_is_webgl_context_lost(emscripten_webgl_get_current_context())) return false;
#endif
    return glGetError() == GL_NO_ERROR;
}

// Those of earlier calls would be taken for the capture's own.
void forgetErrors() {
    // The bound ends the loop even where glGetError never stops giving errors.
    for (int errors = 0; glGetError() != GL_NO_ERROR && errors < 8;) ++errors;
}

bool complete(const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer());
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

struct GlesRenderer::Device {
    void draw(const DrawList& list, Rect view, Target target) {
        try {
            Pass(batch, textures, layer, target, view).run(list);
        } catch (...) {
            batch.flush();  // while the textures that it names are still there
            throw;
        }
    }

    // The batch keeps a reference to the programs, so they are declared before it and destroyed
    // after it.
    Programs programs;
    Batch batch{programs};
    MakingAhead ahead;
    Textures textures;
    std::unique_ptr<Surface> layer;
    std::unique_ptr<Surface> standIn;  // the screen, where there is none
    bool shown = false;
};

GlesRenderer::GlesRenderer() : device_(std::make_unique<Device>()) {}

// Defined here because deleting the device needs its full type, which the header only declares.
GlesRenderer::~GlesRenderer() = default;

void GlesRenderer::present(const DrawList& list, Rect view, int width, int height) {
    if (!device_ || width <= 0 || height <= 0) return;
    device_->draw(list, view, {0, width, height});
    drawCalls_ = device_->batch.takeDrawCalls();
    prepareNext();
}

// The first frame is shown at once; each one after it makes a program before a screen needs it.
void GlesRenderer::prepareNext() {
    // The exchange gives false on a device's first call and marks it shown, so making programs
    // starts with the second.
    if (!device_ || !std::exchange(device_->shown, true) || !device_->ahead.preparing()) return;
    Batch& batch = device_->batch;
    if (batch.shading() != Shading::real) return;
    // One pixel is enough, since the triangle drawn has no area. Where framebuffer 0 cannot be
    // drawn to, a surface takes its place and is kept for later calls.
    batch.aim(0, 1, 1);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        if (!device_->standIn) device_->standIn = std::make_unique<Surface>(1, 1);
        batch.aim(device_->standIn->framebuffer(), 1, 1);
    }
    device_->ahead.prepareNext(device_->programs);
}

void GlesRenderer::draw(const DrawList& list, Rect view, const Surface& target) {
    if (!device_) return;
    const Texture& texture = target.texture();
    device_->draw(list, view, {target.framebuffer(), texture.width(), texture.height()});
    drawCalls_ = device_->batch.takeDrawCalls();
}

void GlesRenderer::keepCalls(std::vector<DrawnCall>* calls) {
    if (device_) device_->batch.keepCalls(calls);
}

void GlesRenderer::setShading(Shading shading) {
    if (device_) device_->batch.setShading(shading);
}

Image GlesRenderer::capture(const DrawList& list, Rect view, int width, int height) {
    if (!device_ || width <= 0 || height <= 0) return {};
    forgetErrors();

    // Drawing at twice the size and halving smooths the edges of masks and lines.
    const int factor = 2 * std::max(width, height) <= largestTexture() ? 2 : 1;
    // With a limit of 4096, a 480 by 800 capture is drawn at 960 by 1600; one of 1500 by 2500
    // would need 5000 and is drawn at its own size.
    const Surface large(factor * width, factor * height), result(width, height);
    if (!complete(large) || !complete(result)) return {};
    device_->draw(list, view, {large.framebuffer(), factor * width, factor * height});

    Batch& batch = device_->batch;
    drawCalls_ = batch.takeDrawCalls();
    batch.aim(result.framebuffer(), width, height);
    // Blending is on, so whatever the new texture held would show through the picture's
    // transparent parts.
    glClear(GL_COLOR_BUFFER_BIT);
    // At factor 2 the centre of pixel 0 lies at 1.0 in the large texture, between texels 0 and 1,
    // so a single linear sample averages a block of two by two.
    batch.add({cornersOf(whole(result.texture()).area), whole(large.texture()), {}, {}});
    batch.flush();
    // Drops the halving's own call, which would otherwise count towards the next frame.
    batch.takeDrawCalls();
    Image image = result.read();
    if (!readWell()) return {};
    return image;
}

void GlesRenderer::dropTextures() {
    if (!device_) return;
    device_->textures.clear();
    device_->layer.reset();
}

void GlesRenderer::setContextLost(bool lost) {
    if (lost) device_.reset();
    // A new device starts afresh: real shading, no list to tell calls to, and no textures or
    // programs carried over.
    if (!lost && !device_) device_ = std::make_unique<Device>();
}

size_t GlesRenderer::missingTexels(const DrawList& list) const {
    size_t texels = 0;
    for (const DrawCommand& command : list) {
        const auto* sprite = std::get_if<draw::Sprite>(&command);
        if (device_ && sprite && !device_->textures.has(*sprite->picture)) {
            texels += sprite->picture->width * sprite->picture->height;
        }
    }
    return texels;
}

size_t GlesRenderer::textureBytes() const {
    if (!device_) return 0;
    return device_->textures.bytes() + (device_->layer ? device_->layer->texture().bytes() : 0);
}

int GlesRenderer::programs() const {
    return device_ ? device_->programs.made() : 0;
}

Image whiteImage(int width, int height) {
    width = std::max(width, 0);
    // A negative side becomes 0 and gives no pixels; 2 by 3 gives 24 bytes of 255.
    height = std::max(height, 0);
    return {width, height, Bytes(size_t{4} * width * height, 255)};
}

}  // namespace engine::gles
