#include "engine/gles/pass.h"

#include <utility>

namespace engine::gles {
namespace {

constexpr size_t kStencilBits = 8;
// Art baked at twice the stage's scale comes to just this on the smallest screens, where one sample
// still does.
constexpr float kLeastShrunk = 2.025f;

// One linear sample covers two texels; art that is shrunk further needs four, or it shimmers.
float spreadFor(float texels, Point edge) {
    const float density = texels / std::max(edge.length(), 1.f);
    if (density < kLeastShrunk) return 0;
    return std::clamp((density - 1.5f) * 0.4f, 0.f, density / 4);
}

}  // namespace

Pass::Pass(Batch& batch, Textures& textures, std::unique_ptr<Surface>& layer, Target target,
           Rect view)
    : batch_(batch),
      textures_(textures),
      layer_(layer),
      target_(target),
      screen_{0, 0, float(target.width), float(target.height)},
      toPixels_(Matrix{screen_.width / view.width, 0, 0, screen_.height / view.height} *
                Matrix{1, 0, 0, 1, -view.x, -view.y}) {}

void Pass::run(const DrawList& list) {
    textures_.dropDeadImages();
    start(target_.framebuffer, 1);
    for (const DrawCommand& command : list) {
        std::visit([this](const auto& each) { perform(each); }, command);
    }
    batch_.flush();
}

void Pass::start(GLuint framebuffer, float brightness) {
    batch_.aim(framebuffer, target_.width, target_.height);
    applyMasks();
    glClearColor(brightness, brightness, brightness, brightness);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Pass::perform(const draw::Sprite& sprite) {
    const Picture& picture = *sprite.picture;
    const Corners corners = cornersOf(picture.bounds, toPixels_ * sprite.matrix);
    if (picture.tiles.empty() || !reaches(corners)) return;
    const Uploaded& uploaded = textures_.of(picture);
    paint(corners, uploaded.region, sprite.paint, &uploaded.outline);
}

void Pass::perform(const draw::Bitmap& bitmap) {
    const Rect bounds{0, 0, float(bitmap.image->width), float(bitmap.image->height)};
    const Corners corners = cornersOf(bounds, toPixels_ * bitmap.matrix);
    if (reaches(corners)) paint(corners, textures_.of(bitmap.image), bitmap.paint);
}

void Pass::perform(const draw::Quad& quad) {
    Corners corners = quad.corners;
    for (Point& corner : corners) corner = toPixels_ * corner;
    if (reaches(corners)) batch_.fill(corners, quad.color, quad.alpha);
}

void Pass::paint(const Corners& corners, const Region& region, const draw::Paint& paint,
                 const Outline* outline) {
    const Point spread{spreadFor(region.area.width, corners[1] - corners[0]),
                       spreadFor(region.area.height, corners[3] - corners[0])};
    const Point across = corners[1] - corners[0], down = corners[3] - corners[0];
    const bool trimmed = outline && batch_.shading() == Shading::real &&
                         std::max(spread.x, spread.y) <= kOutlineReach &&
                         outline->pays(std::abs(across.x * down.y - across.y * down.x));
    batch_.add(corners, region, paint, spread, trimmed ? outline : nullptr);
}

// Whether any of the quad is on the target. If so, a blur under way takes note of it.
bool Pass::reaches(const Corners& c) {
    const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    const Rect seen = screen_.intersected({left, top, right - left, bottom - top});
    if (blur_) blur_->covered = blur_->covered.united(seen);
    return !seen.empty();
}

void Pass::perform(draw::BeginMask) {
    masks_.push_back({masks_.size() < kStencilBits ? 1u << masks_.size() : 0, false});
    applyMasks();
    glClear(GL_STENCIL_BUFFER_BIT);  // only the new bit is writable
}

void Pass::perform(draw::UseMask) {
    masks_.back().inUse = true;
    applyMasks();
}

void Pass::perform(draw::EndMask) {
    masks_.pop_back();
    applyMasks();
}

const Pass::Mask* Pass::maskBeingDrawn() const {
    const auto found =
        std::find_if(masks_.rbegin(), masks_.rend(), [](const Mask& mask) { return !mask.inUse; });
    return found == masks_.rend() ? nullptr : &*found;
}

void Pass::applyMasks() {
    const Mask* drawn = maskBeingDrawn();
    batch_.use(drawn ? Batch::Shader::mask : Batch::Shader::paint);
    if (masks_.empty()) return glDisable(GL_STENCIL_TEST);

    GLuint required = 0;
    for (const Mask& mask : masks_) required |= mask.inUse ? mask.bit : 0;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0xff, required);
    glStencilMask(drawn ? drawn->bit : 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void Pass::perform(draw::BeginBlur) {
    if (maskBeingDrawn()) return;  // a stencil has no soft edges
    batch_.flush();
    if (!layer_ || whole(layer_->texture()).area != screen_) {
        layer_ = std::make_unique<Surface>(target_.width, target_.height);
    }
    blur_ = Blur{std::exchange(masks_, {}), {}};
    start(layer_->framebuffer(), 0);
}

void Pass::perform(const draw::EndBlur& blur) {
    if (!blur_) return;
    const Rect covered = blur_->covered;
    masks_ = std::move(blur_->outerMasks);
    blur_.reset();
    batch_.aim(target_.framebuffer, target_.width, target_.height);
    applyMasks();
    if (covered.empty()) return;

    const Point reach{blur.extent.x * toPixels_.a / 2, blur.extent.y * toPixels_.d / 2};
    const Point margin{std::abs(reach.x) + 1, std::abs(reach.y) + 1};
    const Rect area =
        screen_.intersected({covered.x - margin.x, covered.y - margin.y,
                             covered.width + 2 * margin.x, covered.height + 2 * margin.y});
    batch_.use(Batch::Shader::smear);
    batch_.add(cornersOf(area), {&layer_->texture(), area}, {}, reach);
    batch_.use(Batch::Shader::paint);
}

}  // namespace engine::gles
