#include "engine/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

Bytes encodePng(const Image& image) {
    Bytes png;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<Bytes*>(context);
        const auto* first = static_cast<const uint8_t*>(data);
        out.insert(out.end(), first, first + size);
    };
    stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.pixels.data(), 0);
    return png;
}

std::optional<Image> decodePng(std::span<const uint8_t> png) {
    Image image;
    uint8_t* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &image.width,
                                            &image.height, nullptr, 4);
    if (!pixels) return std::nullopt;
    image.pixels.assign(pixels, pixels + 4 * image.width * image.height);
    stbi_image_free(pixels);
    return image;
}

std::optional<Size> pngSize(std::span<const uint8_t> png) {
    Size size;
    if (!stbi_info_from_memory(png.data(), static_cast<int>(png.size()), &size.width, &size.height,
                               nullptr)) {
        return std::nullopt;
    }
    return size;
}

}  // namespace engine
