#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace engine::gles {

// Art baked at twice the stage's scale comes to just under this on the smallest screens. It is
// sampled once there, at half the cost of more: a little sharper than that shrinking needs.
constexpr float kLeastShrunk = 2.025f;

// How far from its point a sample reaches, in texels, where that many texels span that edge of
// the quad. One linear sample covers two texels; art that is shrunk further needs more, or it
// shimmers.
inline float spreadFor(float texels, Point edge) {
    const float density = texels / std::max(edge.length(), 1.f);
    if (density < kLeastShrunk) return 0;
    return std::clamp((density - 1.5f) * 0.4f, 0.f, density / 4);
}

}  // namespace engine::gles
