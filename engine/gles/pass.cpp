#include "engine/gles/pass.h"

#include <algorithm>
#include <utility>

#include "engine/gles/sampling.h"
#include "engine/gles/stencil.h"

namespace engine::gles {
namespace {

constexpr size_t kStencilBits = 8;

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
    occlusion_.clear();
    if (batch_.shading() == Shading::real) occlusion_.find(list, toPixels_, screen_, textures_);
    start(target_.framebuffer, 1);
    for (command_ = 0; command_ < list.size(); ++command_) {
        std::visit([this](const auto& each) { perform(each); }, list[command_]);
    }
    batch_.flush();
}

// What covers it. Only a quad drawn straight onto the target, with no mask or blur open, is left
// out or kept to rows: what a blur holds is spread past where it lies.
Occlusion::Sight Pass::sight(const Corners& corners) const {
    if (!masks_.empty() || blur_) return Occlusion::Whole{};
    return occlusion_.of(corners, command_);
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
    const Outlines& outlines = uploaded.outlines;
    paint(corners, uploaded.region, sprite.paint,
          upright(corners) ? &outlines.upright : &outlines.turned);
}

void Pass::perform(const draw::Bitmap& bitmap) {
    const Rect bounds{0, 0, float(bitmap.image->width), float(bitmap.image->height)};
    const Corners corners = cornersOf(bounds, toPixels_ * bitmap.matrix);
    if (reaches(corners)) paint(corners, textures_.of(bitmap.image), bitmap.paint);
}

void Pass::perform(const draw::Quad& quad) {
    Corners corners = quad.corners;
    for (Point& corner : corners) corner = toPixels_ * corner;
    if (!reaches(corners) || std::holds_alternative<Occlusion::Hidden>(sight(corners))) return;
    batch_.fill(corners, quad.color, quad.alpha);
}

// A quad is trimmed only where its texture place is found from the pixel, which then shades it
// the same whichever triangles hold it. Whether it is found so hangs on the picture's outline, its
// size in pixels on the target, how far its samples reach, whether a mask is being drawn and the
// driver's precision: never on what else the frame draws, so a still picture looks the same in
// every frame. Measured bare, places are interpolated: that program has one plain sample only.
void Pass::paint(const Corners& corners, const Region& region, const draw::Paint& paint,
                 const Outline* outline) {
    const Point spread{spreadFor(region.area.width, corners[1] - corners[0]),
                       spreadFor(region.area.height, corners[3] - corners[0])};
    const Occlusion::Sight seen = sight(corners);
    if (std::holds_alternative<Occlusion::Hidden>(seen)) return;
    const Rows* shown = std::get_if<Rows>(&seen);
    const std::optional<Rows> rows = shown ? std::optional(*shown) : std::nullopt;
    const Point across = corners[1] - corners[0], down = corners[3] - corners[0];
    const bool fromPixel = outline && batch_.shading() != Shading::bare &&
                           batch_.placesFromPixel() && !maskBeingDrawn() &&
                           std::max(spread.x, spread.y) <= kOutlineReach &&
                           outline->pays(std::abs(across.x * down.y - across.y * down.x));
    const Batch::Placed placed{corners, region, paint, spread, rows};
    if (fromPixel && batch_.shading() == Shading::real) return batch_.add(placed, *outline);
    batch_.add(placed, fromPixel);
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
    batch_.use(drawn ? Shader::mask : Shader::paint);
    if (masks_.empty()) return glDisable(GL_STENCIL_TEST);

    GLuint required = 0;
    for (const Mask& mask : masks_) required |= mask.inUse ? mask.bit : 0;
    setStencil(required, drawn ? drawn->bit : 0);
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
    batch_.use(Shader::smear);
    batch_.add({cornersOf(area), {&layer_->texture(), area}, {}, reach});
    batch_.use(Shader::paint);
}

}  // namespace engine::gles
