#include "engine/gles/pass.h"

#include <algorithm>
#include <limits>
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
    findCovers(list);
    start(target_.framebuffer, 1);
    for (command_ = 0; command_ < list.size(); ++command_) {
        std::visit([this](const auto& each) { perform(each); }, list[command_]);
    }
    batch_.flush();
}

// Only pictures drawn straight onto the target cover, and only what is drawn straight onto it is
// left out: a mask or a blur may reach past what it holds.
void Pass::findCovers(const DrawList& list) {
    covers_.clear();
    if (batch_.shading() != Shading::real) return;
    int depth = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        if (std::holds_alternative<draw::BeginMask>(command) ||
            std::holds_alternative<draw::BeginBlur>(command)) {
            ++depth;
        } else if (std::holds_alternative<draw::EndMask>(command) ||
                   std::holds_alternative<draw::EndBlur>(command)) {
            --depth;
        } else if (const auto* sprite = std::get_if<draw::Sprite>(&command); sprite && !depth) {
            if (const auto cover = coverOf(*sprite, i)) covers_.push_back(*cover);
        }
    }
}

// An upright picture across the whole width, opaque, hides the rows where it is solid, less what
// its samples reach beyond them.
std::optional<Pass::Cover> Pass::coverOf(const draw::Sprite& sprite, size_t command) {
    const Picture& picture = *sprite.picture;
    const Matrix m = toPixels_ * sprite.matrix;
    if (picture.tiles.empty() || sprite.paint.alpha < 1 || m.b != 0 || m.c != 0 || m.d <= 0) {
        return std::nullopt;
    }
    const Corners corners = cornersOf(picture.bounds, m);
    if (std::min(corners[0].x, corners[1].x) > 0 ||
        std::max(corners[0].x, corners[1].x) < screen_.width || corners[3].y <= 0 ||
        corners[0].y >= screen_.height) {
        return std::nullopt;
    }
    const Uploaded& uploaded = textures_.of(picture);
    const Outline& outline = uploaded.outline;
    const float rows = uploaded.region.area.height, height = corners[3].y - corners[0].y;
    // A row of the picture as a row of the target, moved into the solid rows past what samples
    // reach. At the picture's own edge they read the edge again, and only a pixel on it is in
    // doubt, as far as a driver snaps corners.
    const float reach = spreadFor(rows, corners[3] - corners[0]) + 1;
    const auto inward = [&](int row, float direction) {
        const float margin = row == 0 || row == rows ? 1.f / 8 : reach * height / rows;
        return corners[0].y + row * height / rows + direction * margin;
    };
    const float top = inward(outline.solidFrom, 1), bottom = inward(outline.solidTo, -1);
    if (bottom <= top) return std::nullopt;
    // No pixel lies past the last row's centre.
    constexpr float kFar = std::numeric_limits<float>::infinity();
    return Cover{command, top < 0.5f ? -kFar : top, bottom > screen_.height - 0.5f ? kFar : bottom};
}

// Whether any of the quad shows past what covers it later, and the polygon that does.
bool Pass::uncovered(const Corners& corners, std::vector<Point>& seen) const {
    seen.assign(corners.begin(), corners.end());
    bool cut = false;
    for (const Cover& cover : covers_) {
        if (cover.from <= command_) continue;
        const auto [highest, lowest] = std::minmax_element(
            seen.begin(), seen.end(), [](Point a, Point b) { return a.y < b.y; });
        const float top = highest->y, bottom = lowest->y;
        if (cover.top <= top && cover.bottom >= bottom) return false;
        // A cover across the middle would leave two pieces: the quad is drawn whole.
        const bool fromAbove = cover.top <= top && cover.bottom > top;
        const bool fromBelow = cover.bottom >= bottom && cover.top < bottom;
        if (!fromAbove && !fromBelow) continue;
        const float line = fromAbove ? cover.bottom : cover.top;
        const auto kept = [&](Point p) { return fromAbove ? p.y >= line : p.y <= line; };
        std::vector<Point> piece;
        for (size_t i = 0; i < seen.size(); ++i) {
            const Point a = seen[i], b = seen[(i + 1) % seen.size()];
            if (kept(a)) piece.push_back(a);
            if (kept(a) != kept(b)) {
                piece.push_back({a.x + (b.x - a.x) * (line - a.y) / (b.y - a.y), line});
            }
        }
        seen = std::move(piece);
        cut = true;
    }
    if (!cut) seen.clear();
    return !cut || seen.size() >= 3;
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
    std::vector<Point> seen;
    if (!reaches(corners) || (masks_.empty() && !blur_ && !uncovered(corners, seen))) return;
    batch_.fill(corners, quad.color, quad.alpha);
}

void Pass::paint(const Corners& corners, const Region& region, const draw::Paint& paint,
                 const Outline* outline) {
    const Point spread{spreadFor(region.area.width, corners[1] - corners[0]),
                       spreadFor(region.area.height, corners[3] - corners[0])};
    const Point across = corners[1] - corners[0], down = corners[3] - corners[0];
    std::vector<Point> seen;
    if (masks_.empty() && !blur_ && !uncovered(corners, seen)) return;
    if (!seen.empty()) {
        // What shows, as a fan over its corners in the picture's texels.
        const Matrix toTexels = Matrix{across.x / region.area.width,
                                       across.y / region.area.width,
                                       down.x / region.area.height,
                                       down.y / region.area.height,
                                       corners[0].x,
                                       corners[0].y}
                                    .inverse();
        Outline shown;
        for (const Point& point : seen) shown.points.push_back(toTexels * point);
        for (size_t i = 2; i < seen.size(); ++i) {
            shown.triangles.insert(shown.triangles.end(),
                                   {0, static_cast<uint16_t>(i - 1), static_cast<uint16_t>(i)});
        }
        return batch_.add(corners, region, paint, spread, &shown);
    }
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
    batch_.use(Batch::Shader::smear);
    batch_.add(cornersOf(area), {&layer_->texture(), area}, {}, reach);
    batch_.use(Batch::Shader::paint);
}

}  // namespace engine::gles
