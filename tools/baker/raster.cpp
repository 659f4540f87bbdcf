/*
 * Draws an SVG through librsvg and Cairo and turns the pixels into a picture of PNG tiles with a
 * hit mask. A drawing with a box is rendered exactly there; others are measured, rendered with a
 * margin and trimmed to their ink. Boxes are handled in whole pixels and divided by the density to
 * get back to the drawing's units.
 */
#include "tools/baker/raster.h"

#include <libimagequant.h>
#include <librsvg/rsvg.h>
#include <omp.h>
#include <png.h>

#include <cstring>

namespace baker {
namespace {

using engine::Bytes;
using engine::Image;
using engine::Picture;
using engine::Rect;

constexpr int kBorder = 2;  // clear pixels, so that filtering fades the edge out
constexpr int kTileSide = 256;
constexpr int kLongestSide = Picture::kLongestSide;  // as the game will read it
// Alpha must be above this, not equal to it, to count as hit.
constexpr int kHitAlpha = 64;

// Frees a C library's object with that library's own function, and does nothing for a null
// pointer.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { destroy(pointer); })>;
using Svg = Owned<RsvgHandle, g_object_unref>;

// Right and bottom lie just outside the box, so width is a plain difference.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return width() <= 0; }
    PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    Rect inUnits(float density) const {
        return {left / density, top / density, width() / density, height() / density};
    }
};

// Takes over the error: the message is copied first, because freeing the error frees its text.
void check(const Drawing& drawing, GError* fault) {
    if (!fault) return;
    const std::string message = fault->message;
    g_error_free(fault);
    throw Error(drawing.mark, "cannot draw " + quote(drawing.name) + ": " + message);
}

Svg parse(const Drawing& drawing, Rect view, int width, int height) {
    const std::string text = drawing.document(view, width, height);
    GError* fault = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(),
                                      &fault));
    check(drawing, fault);
    return svg;
}

// Roughly what the shapes cover. The viewport is tiny because librsvg allocates a surface of its
// size for every translucent, masked or filtered group, even to measure.
PixelBox measure(const Drawing& drawing) {
    const RsvgRectangle viewport{0, 0, 1, 1};
    RsvgRectangle ink{};
    GError* fault = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(drawing, {0, 0, 1, 1}, 1, 1).get(), nullptr, &viewport,
                                       &ink, nullptr, &fault);
    check(drawing, fault);
    // The cast drops the fraction, 21.4 becoming 21, so the box can be a pixel short; the margin
    // in renderTrimmed makes up for it.
    const auto pixel = [&](double units) { return static_cast<int>(units * drawing.density); };
    return {pixel(ink.x), pixel(ink.y), pixel(ink.x + ink.width), pixel(ink.y + ink.height)};
}

// From Cairo's premultiplied words to plain RGBA, in place.
void unpremultiply(Bytes& pixels) {
    for (size_t at = 0; at < pixels.size(); at += 4) {
        uint32_t argb;
        // Cairo stores a pixel as one word in the machine's byte order, so it is read as a word.
        // The copy also keeps the old colours while the bytes are overwritten.
        std::memcpy(&argb, &pixels[at], sizeof argb);
        const uint32_t alpha = argb >> 24;
        // Clear pixels have no colour to recover, and dividing by their alpha would fail.
        if (alpha == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Red, green and blue come from shifts 16, 8 and 0. Half of alpha is added to round:
            // 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            pixels[at + channel] = ((argb >> (16 - 8 * channel) & 255) * 255 + alpha / 2) / alpha;
        }
        pixels[at + 3] = alpha;
    }
}

uint8_t alphaAt(const Image& image, int x, int y) {
    return image.pixels[4 * (y * image.width + x) + 3];
}

PixelBox inkOf(const Image& image) {
    // Starts inside out, so a wholly clear image keeps a negative width, which empty() recognises.
    PixelBox ink{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (alphaAt(image, x, y) == 0) continue;
            // One pixel at (3, 5) gives {3, 5, 4, 6}. Rows come from top to bottom, so the last
            // one with ink sets the bottom.
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

// The box must lie within the image; nothing here checks it.
Image cut(const Image& image, PixelBox box) {
    Image part{box.width(), box.height()};
    for (int y = box.top; y < box.bottom; ++y) {
        const auto row = image.pixels.begin() + 4 * (y * image.width + box.left);
        part.pixels.insert(part.pixels.end(), row, row + 4 * part.width);
    }
    return part;
}

struct Rendering {
    Image image;
    Rect bounds;
};

// Filters and markers reach beyond what is measured, so the view grows until the ink lies inside.
Rendering renderTrimmed(const Drawing& drawing) {
    const PixelBox measured = measure(drawing);
    // A plain text search is enough, since it only picks the first margin.
    const bool filtered = drawing.content.find("filter") != std::string::npos;
    // Doubles until ink and border fit, for example 8, 16, 32. If they never do, render ends the
    // loop by throwing once the view is too large.
    for (int margin = filtered ? 64 : 8;; margin *= 2) {
        const PixelBox view = measured.grown(margin);
        const Image image = render(drawing, view.inUnits(drawing.density));
        const PixelBox ink = inkOf(image);
        // A drawing without ink keeps a single clear pixel at the measured corner, so the picture
        // is never empty.
        const PixelBox kept =
            ink.empty() ? PixelBox{0, 0, 1, 1}.moved(margin, margin) : ink.grown(kBorder);
        if (kept.left >= 0 && kept.top >= 0 && kept.right <= image.width &&
            kept.bottom <= image.height) {
            // kept counts from the view's corner, and moving it gives the drawing's own pixels.
            // With the view at -8, kept at 6 and density 2, the left edge is -2 pixels, or -1
            // unit.
            return {cut(image, kept), kept.moved(view.left, view.top).inUnits(drawing.density)};
        }
    }
}

Bytes palettePng(const Image& tile) {
    omp_set_num_threads(1);  // pictures are already baked side by side
    const Owned<liq_attr, liq_attr_destroy> settings(liq_attr_create());
    const Owned<liq_image, liq_image_destroy> source(
        liq_image_create_rgba(settings.get(), tile.pixels.data(), tile.width, tile.height, 0));
    liq_image_add_fixed_color(source.get(), {0, 0, 0, 0});  // what is clear stays wholly clear
    liq_result* quantised = nullptr;
    if (liq_image_quantize(source.get(), settings.get(), &quantised) != LIQ_OK) {
        throw Error("cannot choose a palette");
    }
    const Owned<liq_result, liq_result_destroy> result(quantised);
    // No dithering: each pixel takes a palette colour without a scattered pattern.
    liq_set_dithering_level(quantised, 0);
    Bytes indices(tile.width * tile.height);
    liq_write_remapped_image(quantised, source.get(), indices.data(), indices.size());
    const liq_palette* palette = liq_get_palette(quantised);

    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(tile.width),
                     .height = static_cast<png_uint_32>(tile.height),
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = palette->count};
    // An upper bound for the buffer. Writing replaces it with the true size, to which the buffer
    // is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    Bytes png(size);
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, indices.data(), 0,
                                   palette->entries)) {
        throw Error(header.message);
    }
    png.resize(size);
    return png;
}

std::vector<Picture::Tile> tilesOf(const Image& image) {
    std::vector<Picture::Tile> tiles;
    // Tiles at the right and bottom edges are smaller: a width of 300 gives 256 and 44.
    for (int y = 0; y < image.height; y += kTileSide) {
        for (int x = 0; x < image.width; x += kTileSide) {
            const Image tile = cut(image, {x, y, std::min(x + kTileSide, image.width),
                                           std::min(y + kTileSide, image.height)});
            // Clear tiles are left out, so a gap in the list means nothing to draw there.
            if (!inkOf(tile).empty()) tiles.push_back({x, y, palettePng(tile)});
        }
    }
    return tiles;
}

// A cell is hit if any pixel that reaches into it is solid enough.
Bytes hitMaskOf(const Picture& picture, const Image& image, float density) {
    const int columns = picture.hitColumns(), rows = picture.hitRows();
    // A cell need not be a whole number of pixels. At 2.5, column 0 reads pixels 0 to 2 and column
    // 1 reads 2 to 4, so both see the pixel they share.
    const float cell = Picture::kHitCell * density;
    const auto isSolid = [&](int column, int row) {
        for (int y = row * cell; y < (row + 1) * cell && y < image.height; ++y) {
            for (int x = column * cell; x < (column + 1) * cell && x < image.width; ++x) {
                if (alphaAt(image, x, y) > kHitAlpha) return true;
            }
        }
        return false;
    };
    Bytes mask((columns * rows + 7) / 8);
    for (int bit = 0; bit < columns * rows; ++bit) {
        // Cells go row by row, lowest bit first: cell 10 is bit 2 of byte 1.
        mask[bit / 8] |= isSolid(bit % columns, bit / columns) << bit % 8;
    }
    return mask;
}

}  // namespace

Image render(const Drawing& drawing, Rect view) {
    // At least one pixel each way, however thin the view.
    const int width = std::max(1L, std::lround(view.width * drawing.density));
    const int height = std::max(1L, std::lround(view.height * drawing.density));
    // Checked before the pixels are allocated.
    if (std::max(width, height) > kLongestSide) {
        throw Error(drawing.mark,
                    quote(drawing.name) + " is too large: give it a data-box or a data-density");
    }
    Image image{width, height, Bytes(4 * width * height)};
    {
        // Cairo draws straight into image.pixels. The inner block destroys context and surface
        // before unpremultiply changes the same memory.
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(
            cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, width,
                                                height, 4 * width));
        const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
        const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
        GError* fault = nullptr;
        rsvg_handle_render_document(parse(drawing, view, width, height).get(), context.get(),
                                    &viewport, &fault);
        check(drawing, fault);
    }
    unpremultiply(image.pixels);
    return image;
}

Picture rasterise(const Drawing& drawing) {
    const auto [image, bounds] = drawing.box
                                     ? Rendering{render(drawing, *drawing.box), *drawing.box}
                                     : renderTrimmed(drawing);
    // Bounds and size come first, because hitMaskOf asks the picture for its columns and rows.
    Picture picture{.bounds = bounds, .width = image.width, .height = image.height};
    picture.tiles = tilesOf(image);
    picture.hitMask = hitMaskOf(picture, image, drawing.density);
    return picture;
}

}  // namespace baker
