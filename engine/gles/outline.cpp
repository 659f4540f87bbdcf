#include "engine/gles/outline.h"

#include <algorithm>

namespace engine::gles {
namespace {

constexpr int kBand = 16;              // rows of texels that share their spans of ink
constexpr int kMargin = 3;             // clear texels kept beside ink
constexpr int kLeastGap = 16;          // clear texels between two spans that are worth leaving out
constexpr double kWorthJoining = 1.1;  // two bands become one while that shades little more
constexpr size_t kMostPoints = 1024;
// A triangle costs a software driver as much as shading this many pixels.
constexpr float kPixelsATriangle = 400;
// What a fragment whose texture place is found from the pixel costs a software driver, against
// one whose place is interpolated.
constexpr float kFromPixelCost = 1.25f;
// Of the picture's area, less than this: an outline that covers more could never pay, however
// large its quad.
constexpr double kWorthTrimming = 1 / kFromPixelCost;

// A sample reaches a texel whose centre is less than one texel from it.
static_assert(kMargin >= kOutlineReach + 1);

struct Span {
    int from;
    int to;  // past the last column
};

struct Band {
    int top;
    int bottom;  // past the last row
    std::vector<Span> spans;

    long area() const {
        long columns = 0;
        for (const Span& span : spans) columns += span.to - span.from;
        return columns * (bottom - top);
    }
};

std::vector<Span> joined(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.from < b.from; });
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && span.from - joined.back().to < kLeastGap) {
            joined.back().to = std::max(joined.back().to, span.to);
        } else {
            joined.push_back(span);
        }
    }
    return joined;
}

// The columns that have ink within kMargin of the rows, widened by kMargin, and kept `inset`
// columns from either side.
std::vector<Span> spansOf(const Image& image, int top, int bottom, int inset) {
    std::vector<uint8_t> inked(image.width);
    for (int y = std::max(0, top - kMargin); y < std::min(image.height, bottom + kMargin); ++y) {
        const uint8_t* alpha = &image.pixels[4 * size_t(y) * image.width + 3];
        for (int x = 0; x < image.width; ++x) inked[x] |= alpha[4 * x];
    }
    std::vector<Span> spans;
    for (int x = 0; x < image.width; ++x) {
        if (!inked[x]) continue;
        const int from = x;
        while (x < image.width && inked[x]) ++x;
        spans.push_back(
            {std::max(inset, from - kMargin), std::min(image.width - inset, x + kMargin)});
    }
    return joined(std::move(spans));
}

std::vector<Band> bandsOf(const Image& image, int inset) {
    std::vector<Band> bands;
    for (int top = inset; top < image.height - inset; top += kBand) {
        const int bottom = std::min(image.height - inset, top + kBand);
        Band band{top, bottom, spansOf(image, top, bottom, inset)};
        if (band.spans.empty()) continue;
        if (!bands.empty() && bands.back().bottom == top) {
            std::vector<Span> both = bands.back().spans;
            both.insert(both.end(), band.spans.begin(), band.spans.end());
            Band joint{bands.back().top, bottom, joined(std::move(both))};
            if (joint.area() <= kWorthJoining * double(bands.back().area() + band.area())) {
                bands.back() = std::move(joint);
                continue;
            }
        }
        bands.push_back(std::move(band));
    }
    return bands;
}

// Where the edges of a band and the one beside it may meet: any end of a span of either is a point
// on both, so that no point of one lies within an edge of the other.
std::vector<int> cutsBetween(const Band& band, const Band* beside) {
    std::vector<int> cuts;
    for (const Band* each : {&band, beside}) {
        if (!each) continue;
        for (const Span& span : each->spans) cuts.insert(cuts.end(), {span.from, span.to});
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

// Triangles between the points along the top of a span and those along its bottom.
void zip(Outline& outline, Span span, int top, const std::vector<int>& topCuts, int bottom,
         const std::vector<int>& bottomCuts) {
    const auto row = [&](const std::vector<int>& cuts, int y) {
        std::vector<uint16_t> row;
        for (int x : cuts) {
            if (x < span.from || x > span.to) continue;
            row.push_back(static_cast<uint16_t>(outline.points.size()));
            outline.points.push_back({float(x), float(y)});
        }
        return row;
    };
    const std::vector<uint16_t> upper = row(topCuts, top), lower = row(bottomCuts, bottom);
    const auto x = [&](uint16_t point) { return outline.points[point].x; };
    for (size_t i = 0, j = 0; i + 1 < upper.size() || j + 1 < lower.size();) {
        if (j + 1 == lower.size() || (i + 1 < upper.size() && x(upper[i + 1]) <= x(lower[j + 1]))) {
            outline.triangles.insert(outline.triangles.end(), {upper[i], upper[i + 1], lower[j]});
            ++i;
        } else {
            outline.triangles.insert(outline.triangles.end(), {upper[i], lower[j + 1], lower[j]});
            ++j;
        }
    }
}

void findSolidRows(const Image& image, Outline& outline) {
    // Past the last row, the run that ends there is weighed too.
    int from = 0;
    for (int y = 0; y <= image.height; ++y) {
        bool solid = y < image.height;
        for (int x = 0; solid && x < image.width; ++x) {
            solid = image.pixels[4 * (size_t(y) * image.width + x) + 3] == 255;
        }
        if (solid) continue;
        if (y - from > outline.solidTo - outline.solidFrom) {
            outline.solidFrom = from;
            outline.solidTo = y;
        }
        from = y + 1;
    }
}

// The frame between the picture's edges and the rectangle a texel inside them, as triangles that
// end on each edge only at its corners. Along the rectangle they meet the outline's points there.
void frame(Outline& outline, int width, int height) {
    const float right = float(width - 1), bottom = float(height - 1);
    const Point outer[] = {
        {0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
    const Point inner[] = {{1, 1}, {right, 1}, {right, bottom}, {1, bottom}};
    // Each side of the rectangle, clockwise: the points on it, in turn.
    std::vector<Point> sides[4];
    const auto onSides = [&](Point p) {
        if (p.y == 1 && p.x >= 1 && p.x <= right) sides[0].push_back(p);
        if (p.x == right && p.y >= 1 && p.y <= bottom) sides[1].push_back(p);
        if (p.y == bottom && p.x >= 1 && p.x <= right) sides[2].push_back(p);
        if (p.x == 1 && p.y >= 1 && p.y <= bottom) sides[3].push_back(p);
    };
    for (const Point& p : outline.points) onSides(p);
    for (const Point& p : inner) onSides(p);
    const auto before = [](int side) {
        return [side](Point a, Point b) {
            switch (side) {
                case 0: return a.x < b.x;
                case 1: return a.y < b.y;
                case 2: return a.x > b.x;
                default: return a.y > b.y;
            }
        };
    };
    const auto add = [&](Point p) {
        outline.points.push_back(p);
        return static_cast<uint16_t>(outline.points.size() - 1);
    };
    for (int side = 0; side < 4; ++side) {
        std::vector<Point>& path = sides[side];
        std::sort(path.begin(), path.end(), before(side));
        path.erase(std::unique(path.begin(), path.end()), path.end());
        // A fan from the side's first corner, then the triangle on the edge itself.
        const uint16_t corner = add(outer[side]);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            outline.triangles.insert(outline.triangles.end(),
                                     {corner, add(path[i]), add(path[i + 1])});
        }
        outline.triangles.insert(outline.triangles.end(),
                                 {corner, add(outer[(side + 1) % 4]), add(path.back())});
    }
}

Outline outlined(const Image& image, int inset) {
    Outline outline;
    const std::vector<Band> bands = bandsOf(image, inset);
    long area = inset ? 2L * (image.width + image.height) - 4 : 0;
    for (const Band& band : bands) area += band.area();
    if (area >= kWorthTrimming * image.width * image.height) return outline;

    outline.inked = float(area) / (image.width * image.height);
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        const Band* above = i > 0 && bands[i - 1].bottom == band.top ? &bands[i - 1] : nullptr;
        const Band* below =
            i + 1 < bands.size() && bands[i + 1].top == band.bottom ? &bands[i + 1] : nullptr;
        const std::vector<int> topCuts = cutsBetween(band, above),
                               bottomCuts = cutsBetween(band, below);
        for (const Span& span : band.spans) {
            zip(outline, span, band.top, topCuts, band.bottom, bottomCuts);
        }
    }
    if (inset) frame(outline, image.width, image.height);
    if (outline.points.size() > kMostPoints) return {};
    return outline;
}

}  // namespace

// Where ink comes near an edge, the turned outline keeps a texel inside, and a frame of triangles
// that end on the edges only at their corners fills the rest.
Outlines outlinesOf(const Image& image) {
    Outlines outlines{outlined(image, 0), {}};
    const std::vector<Point>& points = outlines.upright.points;
    const bool toEdge = std::any_of(points.begin(), points.end(), [&](Point p) {
        return p.x == 0 || p.y == 0 || p.x == image.width || p.y == image.height;
    });
    if (!toEdge) {
        outlines.turned = outlines.upright;
    } else if (image.width > 2 && image.height > 2) {
        outlines.turned = outlined(image, 1);
    }
    findSolidRows(image, outlines.upright);
    findSolidRows(image, outlines.turned);
    return outlines;
}

bool Outline::pays(float pixels) const {
    const float added = float(triangles.size() / 3) - 2;
    return !triangles.empty() && (1 - inked * kFromPixelCost) * pixels > kPixelsATriangle * added;
}

}  // namespace engine::gles
