/*
 * Turns the share of time passed into the share of the way covered. One "in" curve per family
 * serves all three forms by mirroring. The order of kFamilies and kForms must match the enum,
 * since both eased() and easeNamed() count by it.
 */
#include "engine/ease.h"

#include <array>
#include <string>

#include "engine/geometry.h"

namespace engine {
namespace {

// Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.351 - 1.702), about -0.088.
float back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kPeriod / 4) * 2 * kPi / kPeriod);
}

float bounce(float t) {
    const float u = (1 - t) * 2.75f;
    // A hop is a parabola that reaches 0 where the next begins: the second, around 1.5 with height
    // 0.25, spans 1 to 2.
    const auto hop = [u](float middle, float height) {
        return height - (u - middle) * (u - middle);
    };
    if (u < 1) return hop(0, 1);
    if (u < 2) return hop(1.5f, 0.25f);
    if (u < 2.5f) return hop(2.25f, 0.0625f);
    return hop(2.625f, 0.015625f);
}

// Each family is given by its "in" curve, in the order of the enum.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"strong", [](float t) { return t * t * t * t * t; }},
    {"back", back},
    {"elastic", elastic},
    {"bounce", bounce},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::linear) return progress;

    // cubicOut is 8, so index is 7: 7 / 3 = 2 picks cubic and 7 % 3 = 1 picks Out.
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear") return Ease::linear;
    // linear holds 0, so the first pair, sineIn, gets 1.
    int index = 0;
    for (const Family& family : kFamilies) {
        for (const std::string_view form : kForms) {
            ++index;
            if (name == std::string(family.name).append(form)) return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine
