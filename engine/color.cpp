/*
 * Builds matrices that adjust or tint a colour, chains them and applies them. Rows lie end to end
 * in `m`, so an entry is at 4 * row + column, and column 3 is the offset.
 */
#include "engine/color.h"

#include "engine/geometry.h"

namespace engine {
namespace {

constexpr float kLuma[] = {0.213f, 0.715f, 0.072f};
constexpr float kQuarterTurn[] = {-0.213f, -0.715f, 0.928f, 0.143f, 0.140f,
                                  -0.283f, -0.787f, 0.715f, 0.072f};

}  // namespace

ColorMatrix ColorMatrix::adjusting(float brightness, float contrast, float saturation, float hue) {
    // Hue and saturation turn and stretch a colour about the grey of equal luminance.
    const float stretch = 1 + saturation / 100, slope = 1 + contrast / 100;
    const float cosine = stretch * std::cos(radians(hue)), sine = stretch * std::sin(radians(hue));
    ColorMatrix result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // What is left of a channel once its grey is taken out. At a saturation of -100 cosine
            // and sine are both 0, so all three rows get the same weights and the result is grey.
            const float chroma = (row == column ? 1 : 0) - kLuma[column];
            result.m[4 * row + column] =
                slope * (kLuma[column] + cosine * chroma + sine * kQuarterTurn[3 * row + column]);
        }
        // Contrast pivots on mid grey: at 100 the slope is 2 and the offset -0.5, so 0.5 stays
        // 0.5.
        result.m[4 * row + 3] = (1 - slope) / 2 + brightness / 255;
    }
    return result;
}

ColorMatrix ColorMatrix::tinting(Color color, float amount) {
    const float keep = 1 - amount;
    return {
        {keep, 0, 0, color.r * amount, 0, keep, 0, color.g * amount, 0, 0, keep, color.b * amount}};
}

ColorMatrix ColorMatrix::operator*(const ColorMatrix& inner) const {
    ColorMatrix result;
    for (int row = 0; row < 12; row += 4) {
        for (int column = 0; column < 4; ++column) {
            result.m[row + column] = m[row] * inner.m[column] + m[row + 1] * inner.m[4 + column] +
                                     m[row + 2] * inner.m[8 + column];
        }
        // The outer offset joins once, after inner's offset has gone through the weights as column
        // 3.
        result.m[row + 3] += m[row + 3];
    }
    return result;
}

Color ColorMatrix::operator*(Color c) const {
    const auto row = [&](int i) { return m[i] * c.r + m[i + 1] * c.g + m[i + 2] * c.b + m[i + 3]; };
    return {row(0), row(4), row(8)};
}

}  // namespace engine
