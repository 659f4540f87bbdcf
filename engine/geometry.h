#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float radians(float degrees) {
    return degrees * kPi / 180;
}

struct Point {
    float x = 0;
    float y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Point, Point) = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    friend bool operator==(const Rect&, const Rect&) = default;

    Rect united(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        const float left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left,
                std::max(bottom(), other.bottom()) - top};
    }

    Rect intersected(const Rect& other) const {
        const float left = std::max(x, other.x), top = std::max(y, other.y);
        return {left, top, std::min(right(), other.right()) - left,
                std::min(bottom(), other.bottom()) - top};
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }

    // The upright box around the mapped rectangle.
    Rect operator*(const Rect& r) const {
        if (r.empty()) return {};
        const Point middle = *this * r.centre();
        const float width = std::abs(a) * r.width + std::abs(c) * r.height;
        const float height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }

    float determinant() const { return a * d - b * c; }

    // A flattened matrix has no inverse; it then maps everything far away, so that nothing is hit.
    Matrix inverse() const {
        const float det = determinant();
        if (det == 0) return {0, 0, 0, 0, 1e9f, 1e9f};
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

// Where a thing stands within its parent: all that timelines and tweens animate.
struct Pose {
    float x = 0;
    float y = 0;
    float rotation = 0;  // degrees, clockwise
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;

    Matrix matrix() const {
        if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
        const float sine = std::sin(radians(rotation)), cosine = std::cos(radians(rotation));
        return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
    }
};

// The logical screen. Hosts stretch it to whatever they have.
inline constexpr Rect kStage{0, 0, 480, 800};

}  // namespace engine
