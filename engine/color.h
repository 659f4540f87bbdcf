#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0;

    static constexpr Color hex(uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
    }
};

// Three rows (red, green, blue) of three weights and an offset, on colours from 0 to 1 that are
// not premultiplied.
struct ColorMatrix {
    std::array<float, 12> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    // Brightness, contrast and saturation run from -100 to 100, hue in degrees; 0 changes nothing.
    static ColorMatrix adjusting(float brightness, float contrast, float saturation, float hue);
    // Mixes in `amount` (0 to 1) of one colour.
    static ColorMatrix tinting(Color color, float amount);

    // `inner` first, then this.
    ColorMatrix operator*(const ColorMatrix& inner) const;
    Color operator*(Color color) const;
};

}  // namespace engine
