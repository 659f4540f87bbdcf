#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Ease {
    linear,
    sineIn, sineOut, sineInOut,
    quadIn, quadOut, quadInOut,
    cubicIn, cubicOut, cubicInOut,
    strongIn, strongOut, strongInOut,  // quintic
    backIn, backOut, backInOut,
    elasticIn, elasticOut, elasticInOut,
    bounceIn, bounceOut, bounceInOut,
};
// clang-format on

// The share of the way covered when `progress` (0 to 1) of the time has passed.
float eased(Ease ease, float progress);

std::optional<Ease> easeNamed(std::string_view name);

}  // namespace engine
