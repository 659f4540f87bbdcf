/*
 * Turns an Image into PNG bytes and back through stb, with four bytes per pixel in both
 * directions, and reads a PNG's size without decoding any pixels.
 */
#include "engine/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

Bytes encodePng(const Image& image) {
    Bytes png;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<Bytes*>(context);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size);
    };
    // The last 0 is the stride: stb then takes the rows as packed, width * 4 bytes each, so
    // `pixels` must hold 4 * width * height bytes.
    stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.pixels.data(), 0);
    return png;
}

std::optional<Image> decodePng(std::span<const uint8_t> png) {
    Image image;
    // The final 4 makes stb widen grey or RGB files to RGBA.
    uint8_t* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &image.width,
                                            &image.height, nullptr, 4);
    if (!pixels) return std::nullopt;
    image.pixels.assign(pixels, pixels + 4 * image.width * image.height);
    stbi_image_free(pixels);
    return image;
}

std::optional<Size> pngSize(std::span<const uint8_t> png) {
    // The signature, and the header chunk that must come first: its length, its type, the size.
    static constexpr uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                         0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // The length is tested first, so neither the comparison nor `number` reads past the end: 16
    // fixed bytes plus 8 of size.
    if (png.size() < sizeof kStart + 8 ||
        !std::equal(std::begin(kStart), std::end(kStart), png.begin())) {
        return std::nullopt;
    }
    // PNG numbers are big-endian: 00 00 01 40 gives 320.
    const auto number = [&png](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 |
               png[at + 3];
    };
    const uint32_t width = number(sizeof kStart), height = number(sizeof kStart + 4);
    if (width > INT32_MAX || height > INT32_MAX) return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace engine
