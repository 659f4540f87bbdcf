#include "engine/gles/occlusion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/gles/sampling.h"

namespace engine::gles {
namespace {

// The row that a place lies in, held far past any target so that a quad thrown off the screen, or
// a place that is no number, converts to an int that holds it.
int rowOf(float y) {
    constexpr float kFarthest = 1 << 24;
    return static_cast<int>(y > -kFarthest ? std::min(y, kFarthest) : -kFarthest);
}

}  // namespace

// A picture within a mask or a blur covers nothing: the mask may leave some of it undrawn, and the
// blur softens its edges.
void Occlusion::find(const DrawList& list, const Matrix& toPixels, Rect screen,
                     Textures& textures) {
    covers_.clear();
    int depth = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        if (std::holds_alternative<draw::BeginMask>(command) ||
            std::holds_alternative<draw::BeginBlur>(command)) {
            ++depth;
        } else if (std::holds_alternative<draw::EndMask>(command) ||
                   std::holds_alternative<draw::EndBlur>(command)) {
            --depth;
        }
        const auto* sprite = std::get_if<draw::Sprite>(&command);
        if (!sprite || depth) continue;

        // An upright picture across the whole width, opaque, hides the rows where it is solid,
        // less what its samples reach beyond them.
        const Picture& picture = *sprite->picture;
        const Matrix m = toPixels * sprite->matrix;
        if (picture.tiles.empty() || sprite->paint.alpha < 1 || m.b != 0 || m.c != 0 || m.d <= 0) {
            continue;
        }
        const Corners corners = cornersOf(picture.bounds, m);
        if (std::min(corners[0].x, corners[1].x) > 0 ||
            std::max(corners[0].x, corners[1].x) < screen.width || corners[3].y <= 0 ||
            corners[0].y >= screen.height) {
            continue;
        }
        const Uploaded& uploaded = textures.of(picture);
        const Outline& outline = uploaded.outlines.upright;
        const float rows = uploaded.region.area.height, height = corners[3].y - corners[0].y;
        // A row of the picture as a row of the target, moved into the solid rows past what
        // samples reach. At the picture's own edge they read the edge again, and only a pixel on
        // it is in doubt, as far as a driver snaps corners.
        const float reach = spreadFor(rows, corners[3] - corners[0]) + 1;
        const auto inward = [&](int row, float direction) {
            const float margin = row == 0 || row == rows ? 1.f / 8 : reach * height / rows;
            return corners[0].y + row * height / rows + direction * margin;
        };
        const float top = inward(outline.solidFrom, 1), bottom = inward(outline.solidTo, -1);
        if (bottom <= top) continue;
        // No pixel lies past the last row's centre.
        constexpr float kFar = std::numeric_limits<float>::infinity();
        covers_.push_back(
            {i, top < 0.5f ? -kFar : top, bottom > screen.height - 0.5f ? kFar : bottom});
    }
}

// A cover hides the rows whose centres lie within it. A cover across the middle would leave two
// pieces: the quad is then drawn whole.
Occlusion::Sight Occlusion::of(const Corners& corners, size_t command) const {
    const auto [highest, lowest] = std::minmax_element(corners.begin(), corners.end(),
                                                       [](Point a, Point b) { return a.y < b.y; });
    float top = highest->y, bottom = lowest->y;
    Rows shown{rowOf(std::floor(top)), rowOf(std::ceil(bottom))};
    bool cut = false;
    for (const Cover& cover : covers_) {
        if (cover.from <= command) continue;
        if (cover.top <= top && cover.bottom >= bottom) return Hidden{};
        if (cover.top <= top && cover.bottom > top) {
            top = cover.bottom;
            shown.from = std::max(shown.from, rowOf(std::floor(cover.bottom + 0.5f)));
        } else if (cover.bottom >= bottom && cover.top < bottom) {
            bottom = cover.top;
            shown.to = std::min(shown.to, rowOf(std::ceil(cover.top - 0.5f)));
        } else {
            continue;
        }
        cut = true;
    }
    if (!cut) return Whole{};
    if (shown.from >= shown.to) return Hidden{};
    return shown;
}

}  // namespace engine::gles
