#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// RGBA, top row first, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    Bytes pixels;
};

struct Size {
    int width = 0;
    int height = 0;
};

Bytes encodePng(const Image& image);
std::optional<Image> decodePng(std::span<const uint8_t> png);
// From its header alone.
std::optional<Size> pngSize(std::span<const uint8_t> png);

}  // namespace engine
