/*
 * Pixels bound for the GPU are premultiplied, halved until the driver takes them, then packed into
 * a shared atlas page or given a texture of their own. Both forms of `of` upload on the first
 * request and answer later ones from a map keyed by address. The regions handed out point at
 * textures owned here, so none may be used after `clear`.
 */
#include "engine/gles/textures.h"

#include <limits>

namespace engine::gles {
namespace {

// Rounds to the nearest step: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The buffer must
// hold whole four-byte pixels, or the loop steps over `end`.
void premultiply(Image& image) {
    uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (uint8_t* pixel = image.pixels.data(); pixel != end; pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * alpha + 127) / 255;
    }
}

// Averages blocks of two by two texels. Odd sizes round up, with the last row or column counted
// twice: a width of 5 gives 3, the third made from column 4 alone.
Image halved(const Image& image) {
    Image half{(image.width + 1) / 2, (image.height + 1) / 2, {}};
    half.pixels.reserve(4 * half.width * half.height);
    const auto at = [&](int x, int y, int channel) {
        const int row = std::min(y, image.height - 1), column = std::min(x, image.width - 1);
        return image.pixels[4 * (row * image.width + column) + channel];
    };
    for (int y = 0; y < image.height; y += 2) {
        for (int x = 0; x < image.width; x += 2) {
            for (int i = 0; i < 4; ++i) {
                half.pixels.push_back(
                    (at(x, y, i) + at(x + 1, y, i) + at(x, y + 1, i) + at(x + 1, y + 1, i)) / 4);
            }
        }
    }
    return half;
}

// That part of the picture framed in `border` copies of its edge texels, from (x, y) of the frame.
Image framedPart(const Image& image, int border, int x, int y, int width, int height) {
    Image part{width, height, {}};
    part.pixels.reserve(size_t{4} * width * height);
    for (int row = y; row < y + height; ++row) {
        // With a border of 2 and a picture 10 rows high, frame rows 0 to 2 read row 0, and rows 11
        // to 13 read row 9.
        const size_t from = std::clamp(row - border, 0, image.height - 1);
        for (int column = x; column < x + width; ++column) {
            const uint8_t* pixel =
                &image.pixels[4 * (from * image.width +
                                   std::clamp(column - border, 0, image.width - 1))];
            part.pixels.insert(part.pixels.end(), pixel, pixel + 4);
        }
    }
    return part;
}

std::unique_ptr<Texture> textureOf(const Image& image) {
    auto texture = std::make_unique<Texture>(image.width, image.height);
    texture->write(0, 0, image);
    return texture;
}

}  // namespace

// A texture's edge texels sample as far beyond them as one likes.
Region whole(const Texture& texture) {
    return {&texture,
            {0, 0, float(texture.width()), float(texture.height())},
            std::numeric_limits<float>::infinity()};
}

std::optional<Region> Textures::Page::add(const Image& image) {
    stbrp_rect slot{};
    slot.w = image.width + 2 * kBorder;
    slot.h = image.height + 2 * kBorder;
    if (!stbrp_pack_rects(&packer, &slot, 1)) return std::nullopt;
    texture.write(slot.x + kBorder, slot.y + kBorder, image);
    const int width = slot.w, height = slot.h, side = image.height;
    // The top and bottom strips include the corners, the side strips only the picture's own
    // height, so the strips never overlap.
    for (const auto& [x, y, w, h] :
         {std::array{0, 0, width, kBorder}, std::array{0, height - kBorder, width, kBorder},
          std::array{0, kBorder, kBorder, side},
          std::array{width - kBorder, kBorder, kBorder, side}}) {
        texture.write(slot.x + x, slot.y + y, framedPart(image, kBorder, x, y, w, h));
    }
    return Region{
        &texture,
        {float(slot.x + kBorder), float(slot.y + kBorder), float(image.width), float(image.height)},
        kBorder};
}

const Uploaded& Textures::of(const Picture& picture) {
    Uploaded& uploaded = pictures_[&picture];
    // Null in an entry just made, and in one whose decoding threw, which is so tried again.
    if (!uploaded.region.texture) {
        const Image image = prepared(picture.decode());
        uploaded = {place(image), outlinesOf(image)};
    }
    return uploaded;
}

Region Textures::of(const std::shared_ptr<const Image>& image) {
    Live& live = images_[image.get()];
    if (!live.texture) live = {image, textureOf(prepared(*image))};
    return whole(*live.texture);
}

Image Textures::prepared(Image image) const {
    // Comes before the halving, or the hidden colour of clear texels would tint their neighbours
    // in the average.
    premultiply(image);
    while (std::max(image.width, image.height) > largest_) image = halved(image);
    return image;
}

Region Textures::place(const Image& image) {
    // A side may be at most 2048 - 4 = 2044, and the area 699050 texels: 1000 by 700 is already
    // too large to share.
    if (std::max(image.width, image.height) + 2 * kBorder > kPageSide ||
        image.width * image.height > kLargestShared) {
        return whole(*large_.emplace_back(textureOf(image)));
    }
    for (Page& page : pages_) {
        if (const auto region = page.add(image)) return *region;
    }
    // An empty page has room for whatever passed the check above. The list never moves its pages,
    // so regions given out earlier stay valid.
    return *pages_.emplace_front().add(image);
}

void Textures::dropDeadImages() {
    std::erase_if(images_, [](const auto& entry) { return entry.second.image.expired(); });
}

void Textures::clear() {
    pictures_.clear();
    images_.clear();
    large_.clear();
    pages_.clear();
}

size_t Textures::bytes() const {
    size_t sum = 0;
    for (const Page& page : pages_) sum += page.texture.bytes();
    for (const auto& texture : large_) sum += texture->bytes();
    for (const auto& entry : images_) sum += entry.second.texture->bytes();
    return sum;
}

}  // namespace engine::gles
