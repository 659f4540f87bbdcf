/*
 * Nodes here do not draw directly: they append entries to the brush's list. A Shape breaks its
 * circles and lines into quads as they are added, in its own coordinates, and drawing, bounds and
 * hit testing all walk those quads. A Number instead builds one child node for each digit.
 */
#include "engine/graphics.h"

namespace engine {
namespace {

// A point inside a convex quad lies on the same side of every edge, whichever way the corners run.
// A point on an edge gives 0 there, which counts for neither side, as does an edge of no length. A
// quad with no area encloses nothing.
bool encloses(const std::array<Point, 4>& corners, Point point) {
    bool left = false, right = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point edge = corners[(i + 1) % corners.size()] - corners[i], way = point - corners[i];
        const float side = edge.x * way.y - edge.y * way.x;
        left = left || side < 0;
        right = right || side > 0;
    }
    return left != right;
}

}  // namespace

Bitmap::Bitmap(Stage& stage, std::shared_ptr<const Image> image)
    : Node(stage), image_(std::move(image)) {
    box = {0, 0, static_cast<float>(image_->width), static_cast<float>(image_->height)};
}

void Bitmap::drawOwn(const Brush& brush) const {
    if ((brush.matrix * box).intersected(brush.view).empty()) return;
    brush.list.emplace_back(draw::Bitmap{image_, brush.matrix, brush.paint});
}

Snapshot::Snapshot(const Node& subject) : Node(subject.stage()), drawing_(subject.drawing()) {}

void Snapshot::drawOwn(const Brush& brush) const {
    // The entries go in as recorded, without the brush's matrix or paint.
    brush.list.insert(brush.list.end(), drawing_.begin(), drawing_.end());
}

void Shape::fillRect(Rect r, Color color) {
    quads_.push_back(
        {{{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}}, color});
}

void Shape::fillCircle(Point centre, float radius, Color color) {
    // Between 10 and 96 sides, and even, since each quad spans two of them from the centre: a
    // radius of 20.7 gives 40 sides in 20 quads.
    const int sides = 2 * std::clamp(static_cast<int>(radius), 5, 48);
    const auto rim = [&](int corner) {
        const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(sides);
        return centre + Point{std::cos(angle), std::sin(angle)} * radius;
    };
    for (int i = 0; i < sides; i += 2)
        quads_.push_back({{centre, rim(i), rim(i + 1), rim(i + 2)}, color});
}

void Shape::lineStyle(float thickness, Color color) {
    thickness_ = thickness;
    lineColor_ = color;
}

void Shape::lineTo(Point point) {
    const Point from = std::exchange(pen_, point), way = point - from;
    fillCircle(from, thickness_ / 2, lineColor_);
    // A line to where the pen already is leaves one dot, and must not reach the division by its
    // length.
    if (way == Point{}) return;
    // Half the thickness, at right angles to the line: from (0, 0) to (10, 0) at thickness 4 it is
    // (0, 2).
    const Point side = Point{-way.y, way.x} * (thickness_ / 2 / way.length());
    quads_.push_back({{from + side, point + side, point - side, from - side}, lineColor_});
    fillCircle(point, thickness_ / 2, lineColor_);
}

void Shape::drawOwn(const Brush& brush) const {
    // Copies each quad, so that the stored corners stay in the shape's own coordinates.
    for (draw::Quad quad : quads_) {
        for (Point& corner : quad.corners) corner = brush.matrix * corner;
        brush.list.emplace_back(
            draw::Quad{quad.corners, brush.paint.color * quad.color, brush.paint.alpha});
    }
}

Rect Shape::ownBounds() const {
    Rect all = box;
    for (const draw::Quad& quad : quads_) {
        const auto [a, b, c, d] = quad.corners;
        const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
        const auto [top, bottom] = std::minmax({a.y, b.y, c.y, d.y});
        all = all.united({left, top, right - left, bottom - top});
    }
    return all;
}

// Colour plays no part, so a fully transparent patch is hit too.
bool Shape::hitsOwn(Point local) const {
    return box.contains(local) || std::any_of(quads_.begin(), quads_.end(), [local](auto& quad) {
               return encloses(quad.corners, local);
           });
}

std::vector<Need> Number::names() {
    std::vector<Need> rows;
    for (char digit = '0'; digit <= '9'; ++digit)
        rows.push_back({.clip = std::string("digit") + digit, .picture = true});
    return rows;
}

void Number::show(unsigned value) {
    value_ = value;
    removeChildren();
    float pen = 0;
    for (const char digit : std::to_string(value)) {
        Node& figure = add<Node>(stage());
        figure.picture = &assets_.picture(std::string("digit") + digit);
        figure.x = pen - figure.picture->bounds.x;
        pen += figure.picture->bounds.width;
    }
    // The pen now holds the whole width. Digits 20 and 30 wide start at 0 and 20, and move by 25
    // to -25 and -5.
    for (const auto& figure : children()) figure->x -= pen / 2;
}

}  // namespace engine
