/*
 * Maps rectangles to quads and clips polygons to a rectangle by four cuts in turn, each working on
 * what the one before kept.
 */
#include "engine/gles/polygon.h"

#include <cmath>

namespace engine::gles {

Corners cornersOf(const Rect& rect, const Matrix& matrix) {
    return {matrix * Point{rect.x, rect.y}, matrix * Point{rect.right(), rect.y},
            matrix * Point{rect.right(), rect.bottom()}, matrix * Point{rect.x, rect.bottom()}};
}

// The first case holds for scaled or mirrored rectangles, the second for quarter turns. Equality
// is exact, so the slightest slant fails both.
bool upright(const Corners& c) {
    return (c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x) ||
           (c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y);
}

namespace {

// The part of the polygon on one side of a row or column, that line included.
enum class Keep { left, right, above, below };

Polygon cut(const Polygon& polygon, Keep keep, float line) {
    const bool column = keep == Keep::left || keep == Keep::right;
    const auto kept = [&](Point p) {
        const float at = column ? p.x : p.y;
        return keep == Keep::right || keep == Keep::below ? at >= line : at <= line;
    };
    Polygon piece;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        if (kept(a)) piece.push_back(a);
        if (kept(a) == kept(b)) continue;
        // The ends lie on different sides, so the divisor is never zero. From (0, 0) to (4, 8),
        // column 1 is met at y = 0 + 8 * 1 / 4 = 2. An end on the line may be added twice, which
        // leaves the area unchanged.
        piece.push_back(column ? Point{line, a.y + (b.y - a.y) * (line - a.x) / (b.x - a.x)}
                               : Point{a.x + (b.x - a.x) * (line - a.y) / (b.y - a.y), line});
    }
    return piece;
}

}  // namespace

Polygon clipped(Polygon polygon, const Rect& within) {
    polygon = cut(polygon, Keep::right, within.x);
    polygon = cut(polygon, Keep::left, within.right());
    polygon = cut(polygon, Keep::below, within.y);
    return cut(polygon, Keep::above, within.bottom());
}

double areaOf(const Polygon& polygon) {
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    // The sum's sign follows the winding, so it is dropped; fewer than three points give 0.
    return std::abs(twice) / 2;
}

}  // namespace engine::gles
