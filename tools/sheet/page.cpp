/*
 * Arranges the cells on a page and draws them there. layOut decides where each cell goes at a
 * given scale, and fittingScale tries it at smaller and smaller scales when none was asked for.
 * captionedPage then renders the white page with its captions, and printCell captures each drawing
 * and pastes it in below its caption. Places are matched to cells by index throughout, so both
 * lists must keep the same order.
 */
#include "tools/sheet/page.h"

#include <algorithm>
#include <sstream>

#include "tools/baker/raster.h"

namespace sheet {
namespace {

using engine::Image;
using engine::Rect;

// In pixels.
constexpr int kPageWidth = 2000;
constexpr int kPageHeight = 1600;  // exceeded only if the scale is given
constexpr int kGap = 4;
constexpr int kPadding = 4;
constexpr int kCaptionHeight = 18;
constexpr int kLetterWidth = 7;

constexpr float kLargestScale = 2;
constexpr float kSmallestScale = 0.1f;

struct Place {
    int x, y, width, height;  // the caption lies above it
};

struct Layout {
    std::vector<Place> places;
    int width = 0;
    int height = 0;
};

Layout layOut(const std::vector<Cell>& cells, float scale) {
    // Padding is in pixels and does not scale: 100 units at scale 0.5 give 8 + 50 = 58 pixels.
    const auto pixels = [&](float units) { return 2 * kPadding + static_cast<int>(units * scale); };
    Layout layout;
    int x = kGap, y = kCaptionHeight;
    for (const Cell& cell : cells) {
        const int captionWidth = kLetterWidth * std::ssize(cell.caption);
        // A cell is at least as wide as its caption is reckoned to be, to keep it off the next
        // one: 20 letters ask for 140 pixels.
        const int width = std::max(pixels(cell.view.width), captionWidth);
        // The first cell of a row never wraps, however wide it is, so no row is left empty.
        if (x > kGap && (cell.startsRow || x + width > kPageWidth)) {
            x = kGap;
            // The height so far is the lowest bottom edge plus a gap, so a new row clears the
            // tallest cell above it.
            y = layout.height + kCaptionHeight;
        }
        const Place& place =
            layout.places.emplace_back(Place{x, y, width, pixels(cell.view.height)});
        x += width + kGap;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + place.height + kGap);
    }
    return layout;
}

// Goes down from 2 in steps of 5 percent (2, 1.9, 1.805) and takes the first scale that fits. Each
// step needs a whole new layout, since the wrapping changes with the scale.
float fittingScale(const std::vector<Cell>& cells) {
    float scale = kLargestScale;
    for (; scale > kSmallestScale; scale *= 0.95f) {
        const Layout layout = layOut(cells, scale);
        // The layout's width counts the gap after the last cell, which may hang over: a cell 1996
        // wide at x 4 ends at 2000 and makes the width 2004.
        if (layout.width <= kPageWidth + kGap && layout.height <= kPageHeight) break;
    }
    return scale;
}

Image captionedPage(const std::vector<Cell>& cells, const Layout& layout) {
    pugi::xml_document page;
    const auto add = [&](const char* tag, std::map<std::string, int> numbers) {
        pugi::xml_node element = page.append_child(tag);
        for (const auto& [name, number] : numbers) element.append_attribute(name.c_str()) = number;
        return element;
    };
    add("rect", {{"width", layout.width}, {"height", layout.height}}).append_attribute("fill") =
        "white";
    for (size_t at = 0; at < cells.size(); ++at) {
        const Place& place = layout.places[at];
        // The y of SVG text is its baseline, so this leaves 4 pixels between the baseline and the
        // cell.
        add("text", {{"x", place.x}, {"y", place.y - kGap}}).text() = cells[at].caption.c_str();
    }
    std::ostringstream content;
    page.print(content);
    const baker::Drawing drawing{
        .name = "the sheet",
        .attributes = " xmlns='http://www.w3.org/2000/svg' font-family='Andika' font-size='13'",
        .content = content.str(),
        .density = 1};
    return baker::render(drawing, {0, 0, 1.f * layout.width, 1.f * layout.height});
}

// Copies `image` to its place, averaging squares of `side` by `side` pixels.
void paste(const Image& image, int side, const Place& place, Image& page) {
    // The image must be `side` times the place in both directions. With side 2, y 3 and byte 9,
    // this is channel 1 of pixel 2, averaged over rows 6 and 7 and columns 4 and 5.
    for (int y = 0; y < place.height; ++y) {
        for (int byte = 0; byte < 4 * place.width; ++byte) {
            int sum = 0;
            for (int sample = 0; sample < side * side; ++sample) {
                const int row = y * side + sample / side, column = byte / 4 * side + sample % side;
                sum += image.pixels[4 * (row * image.width + column) + byte % 4];
            }
            page.pixels[4 * ((place.y + y) * page.width + place.x) + byte] = sum / (side * side);
        }
    }
}

void printCell(const Cell& cell, const Place& place, float scale, engine::Color background,
               engine::Renderer& renderer, Image& page) {
    // Goes back from pixels to units, so the padding and any width added for the caption show more
    // of the scene around the same centre instead of stretching it.
    const float width = place.width / scale, height = place.height / scale;
    const engine::Point centre = cell.view.centre();
    const Rect view{centre.x - width / 2, centre.y - height / 2, width, height};
    // The background comes first in the list and covers the whole widened view, so the drawing
    // lies on top of it.
    engine::DrawList list{engine::draw::Quad{{{{view.x, view.y},
                                               {view.right(), view.y},
                                               {view.right(), view.bottom()},
                                               {view.x, view.bottom()}}},
                                             background}};
    list.insert(list.end(), cell.drawing.begin(), cell.drawing.end());

    // The game never draws at less than a pixel to the unit, where thin lines would break up.
    const int side = static_cast<int>(std::ceil(1 / scale));
    paste(renderer.capture(list, view, side * place.width, side * place.height), side, place, page);
}

}  // namespace

Image printPage(const std::vector<Cell>& cells, const Options& options,
                engine::Renderer& renderer) {
    const float scale = options.scale > 0 ? options.scale : fittingScale(cells);
    const Layout layout = layOut(cells, scale);
    // The page must exist before the cells, which are written straight into its pixels.
    Image page = captionedPage(cells, layout);
    for (size_t at = 0; at < cells.size(); ++at) {
        printCell(cells[at], layout.places[at], scale, options.background, renderer, page);
    }
    return page;
}

}  // namespace sheet
