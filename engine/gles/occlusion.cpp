#include "engine/gles/occlusion.h"

#include <algorithm>
#include <limits>

#include "engine/gles/sampling.h"

namespace engine::gles {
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

// A quad is cut only where it is upright: the cut's corners then lie exactly on its edges.
// Elsewhere the rasteriser would snap them off the edges, and a pixel on an edge could change.
Occlusion::Sight Occlusion::of(const Corners& corners, size_t command) const {
    Polygon seen(corners.begin(), corners.end());
    bool cut = false;
    const bool cuttable = upright(corners);
    for (const Cover& cover : covers_) {
        if (cover.from <= command) continue;
        const auto [highest, lowest] = std::minmax_element(
            seen.begin(), seen.end(), [](Point a, Point b) { return a.y < b.y; });
        const float top = highest->y, bottom = lowest->y;
        if (cover.top <= top && cover.bottom >= bottom) return Hidden{};
        // A cover across the middle would leave two pieces: the quad is drawn whole.
        const bool fromAbove = cover.top <= top && cover.bottom > top;
        const bool fromBelow = cover.bottom >= bottom && cover.top < bottom;
        if (!cuttable || (!fromAbove && !fromBelow)) continue;
        seen = fromAbove ? gles::cut(seen, Keep::below, cover.bottom)
                         : gles::cut(seen, Keep::above, cover.top);
        cut = true;
    }
    if (!cut) return Whole{};
    if (seen.size() < 3) return Hidden{};
    return seen;
}

}  // namespace engine::gles
