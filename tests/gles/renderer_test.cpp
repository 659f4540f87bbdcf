#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "engine/gles/batch.h"
#include "engine/gles/objects.h"
#include "engine/gles/outline.h"
#include "engine/gles/polygon.h"
#include "engine/gles/programs.h"
#include "hosts/headless/offscreen_renderer.h"

namespace engine {
namespace {

constexpr uint32_t kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

// `rgba` gives the colour of each pixel.
template <class Paint>
Image imageOf(int width, int height, Paint rgba) {
    Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        const uint32_t color = rgba(i % width, i / width);
        for (int shift : {24, 16, 8, 0}) image.pixels.push_back(color >> shift & 255);
    }
    return image;
}

Picture pictureOf(const Image& image, Rect bounds) {
    return {"", bounds, image.width, image.height, {{0, 0, encodePng(image)}}};
}

Picture plain(uint32_t rgb, Rect bounds, int side = 8) {
    return pictureOf(imageOf(side, side, [&](int, int) { return rgb << 8 | 255; }), bounds);
}

// Inked only in its top left sixteenth, a unit square: drawn large, it is trimmed to its ink.
Picture inkedInACorner() {
    return pictureOf(
        imageOf(64, 64, [](int x, int y) { return x < 16 && y < 16 ? 0xc02040ffu : 0u; }),
        {0, 0, 1, 1});
}

// How many pixels of two pictures of one size differ, and by how many levels at most.
struct Difference {
    int pixels = 0;
    int most = 0;
};

Difference differenceOf(const Image& a, const Image& b) {
    Difference difference;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); i += 4) {
        int most = 0;
        for (size_t c = i; c < i + 4; ++c)
            most = std::max(most, std::abs(a.pixels[c] - b.pixels[c]));
        difference.pixels += most > 0;
        difference.most = std::max(difference.most, most);
    }
    return difference;
}

testing::AssertionResult alike(const Image& a, const Image& b, int levels = 0) {
    if (a.width != b.width || a.height != b.height) {
        return testing::AssertionFailure() << "of other sizes";
    }
    const Difference difference = differenceOf(a, b);
    if (difference.most <= levels) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << difference.pixels << " pixels differ, by up to " << difference.most << " levels";
}

draw::Quad box(Rect r, uint32_t rgb = 0) {
    return {{{{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}}},
            Color::hex(rgb)};
}

class Gles : public testing::Test {
protected:
    void draw(const DrawList& list) { image_ = renderer.capture(list, {0, 0, 40, 40}, 40, 40); }

    testing::AssertionResult shows(int x, int y, uint32_t rgb, int tolerance = 2) const {
        const uint8_t* pixel = &image_.pixels[4 * (y * image_.width + x)];
        for (int i = 0; i < 4; ++i) {
            const int wanted = (rgb << 8 | 255) >> (24 - 8 * i) & 255;
            if (std::abs(pixel[i] - wanted) <= tolerance) continue;
            return testing::AssertionFailure() << "channel " << i << " is " << int(pixel[i]);
        }
        return testing::AssertionSuccess();
    }

    hosts::OffscreenRenderer renderer;

private:
    Image image_;
};

// Quads share a draw call by what they need of its program: a colour matrix is paid for only where
// it is set, and what needs less after what needs more starts a draw call of its own.
TEST_F(Gles, PicturesPaintsAndQuadsShareDrawCallsByWhatTheyNeedAndDoNotBleed) {
    const Picture red = plain(kRed, {0, 0, 20, 20}), blue = plain(kBlue, {20, 0, 20, 20});
    const Picture glass =
        pictureOf(imageOf(2, 2, [](int, int) { return 0xff000080; }), {20, 20, 10, 10});
    const draw::Paint green{ColorMatrix::tinting(Color::hex(kGreen), 1)};
    draw({draw::Sprite{&red}, draw::Sprite{&blue, {}, {{}, 0.5f}}, box({0, 20, 10, 10}, kBlue),
          draw::Sprite{&glass, {}, green}, draw::Sprite{&red, {1, 0, 0, 1, 0, 30}}});

    EXPECT_TRUE(shows(19, 19, kRed));
    EXPECT_TRUE(shows(20, 0, 0x8080ff));
    EXPECT_TRUE(shows(5, 25, kBlue));
    EXPECT_TRUE(shows(25, 25, 0x7fff7f));
    EXPECT_TRUE(shows(35, 35, kWhite));
    EXPECT_TRUE(shows(5, 35, kRed));
    EXPECT_EQ(renderer.gles().drawCalls(), 3);
}

// Samples are left unclamped only where they cannot reach a neighbour in the atlas: red beside blue
// and green pages out as red beside red does, at its size, turned, and shrunk until it is sampled
// two and four times.
TEST_F(Gles, PicturesDoNotBleedWhereverTheyFall) {
    const Picture red = plain(kRed, {0, 0, 8, 8});
    const std::vector<Picture> others{plain(kBlue, {0, 0, 8, 8}), plain(kGreen, {0, 0, 8, 8})},
        reds(2, red);
    const Matrix placings[] = {{1, 0, 0, 1, 10, 10},
                               {1, 0, 0, 1, 10.25f, 10.25f},
                               {1, 0, 0, 1, 10.5f, 10.5f},
                               {1, 0, 0, 1, 10.75f, 10.75f},
                               {0.9f, 0.43f, -0.43f, 0.9f, 14, 9},
                               {0.2f, 0, 0, 0.2f, 12.3f, 12.6f},
                               {0.12f, 0.01f, 0, 0.12f, 13, 13}};
    for (const Matrix& placing : placings) {
        const auto around = [&](const std::vector<Picture>& beside) {
            const Image image = renderer.capture(
                {draw::Sprite{&beside[0], {1, 0, 0, 1, 30, 30}},
                 draw::Sprite{&beside[1], {1, 0, 0, 1, 30, 0}}, draw::Sprite{&red, placing}},
                {0, 0, 40, 40}, 40, 40);
            std::vector<uint8_t> square;
            for (int y = 8; y < 20; ++y) {
                const auto row = image.pixels.begin() + 4 * (40 * y + 8);
                square.insert(square.end(), row, row + 4 * 12);
            }
            return square;
        };
        EXPECT_EQ(around(others), around(reds)) << placing.tx;
    }
}

TEST_F(Gles, ShrunkenLinesKeepTheirWeightWhereverTheyFall) {
    const Picture lines = pictureOf(
        imageOf(320, 320, [](int x, int) { return x % 8 == 0 ? 0x000000ff : 0xffffffff; }),
        {0, 0, 40, 40});
    for (float shift : {0.f, 0.125f, 0.25f, 0.375f}) {
        draw({draw::Sprite{&lines, {1, 0, 0, 1, shift, 0}}});
        EXPECT_TRUE(shows(20, 20, 0xdfdfdf, 6)) << shift;
    }
}

TEST_F(Gles, MasksNestAndEnd) {
    const Picture leftHalf =
        pictureOf(imageOf(40, 40, [](int x, int) { return x < 20 ? 255 : 100; }), {0, 0, 40, 40});
    draw({draw::BeginMask{}, draw::Sprite{&leftHalf}, draw::UseMask{},  //
          draw::BeginMask{}, box({0, 0, 40, 10}), draw::UseMask{},      //
          box({0, 0, 40, 40}, kRed), draw::EndMask{},                   //
          box({0, 20, 40, 10}, kGreen), draw::EndMask{},                //
          draw::BeginMask{}, box({30, 30, 10, 10}), draw::UseMask{},    //
          box({0, 0, 40, 40}, kBlue), draw::EndMask{}});

    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(shows(25, 5, kWhite));
    EXPECT_TRUE(shows(5, 15, kWhite));
    EXPECT_TRUE(shows(5, 25, kGreen));
    EXPECT_TRUE(shows(25, 25, kWhite));
    EXPECT_TRUE(shows(35, 35, kBlue));
}

TEST_F(Gles, BlurSmearsOneWayWithinItsMask) {
    draw({draw::BeginMask{}, box({0, 0, 22, 40}), draw::UseMask{}, draw::BeginBlur{},
          box({10, 5, 20, 10}), draw::EndBlur{{10, 0}}, draw::EndMask{}});

    EXPECT_TRUE(shows(10, 10, 0x737373, 12));
    EXPECT_TRUE(shows(20, 5, 0x000000));
    EXPECT_TRUE(shows(20, 4, kWhite));
    EXPECT_TRUE(shows(3, 10, kWhite));
    EXPECT_TRUE(shows(25, 10, kWhite));
}

TEST_F(Gles, TexturesGoWithTheirImageOrContextAndComeBack) {
    auto photo = std::make_shared<const Image>(
        imageOf(40, 40, [](int, int y) { return y < 20 ? 0xff0000ff : 0x0000ffff; }));
    draw({draw::Bitmap{photo}});
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_EQ(renderer.gles().textureBytes(), 40u * 40 * 4);
    photo.reset();
    draw({});
    EXPECT_EQ(renderer.gles().textureBytes(), 0u);

    // Four of these fill a page; a draw call samples one. Drawn no smaller than they are, they are
    // not reduced.
    // Each leaves a little of the last one showing.
    const std::vector<Picture> pictures(5, plain(kGreen, {0, 0, 400, 400}, 700));
    const auto shifted = [](int i) { return Matrix{1, 0, 0, 1, 0.5f * i, 0}; };
    DrawList list;
    for (int i = 0; i < 5; ++i) list.push_back(draw::Sprite{&pictures[i], shifted(i)});
    draw(list);
    EXPECT_EQ(renderer.gles().drawCalls(), 2);
    // Past its share of draw calls, a frame samples two pages in one.
    DrawList turns;
    for (int i = 0; i < 40; ++i) turns.push_back(draw::Sprite{&pictures[i % 2 * 4], shifted(i)});
    draw(turns);
    EXPECT_LT(renderer.gles().drawCalls(), 20);
    EXPECT_TRUE(shows(5, 5, kGreen));

    // As long as a page, it has a texture of its own: its frame would not fit.
    const Picture strip =
        pictureOf(imageOf(2046, 4, [](int, int) { return kRed << 8 | 255; }), {0, 0, 40, 2});
    draw({draw::Sprite{&strip}});
    EXPECT_TRUE(shows(5, 1, kRed));

    renderer.gles().setContextLost(true);
    EXPECT_TRUE(renderer.capture(list, {0, 0, 40, 40}, 40, 40).pixels.empty());
    renderer.gles().setContextLost(false);
    draw({list.back()});
    EXPECT_TRUE(shows(5, 5, kGreen));
    renderer.dropTextures();
    EXPECT_EQ(renderer.gles().textureBytes(), 0u);
}

// Past its share of draw calls a frame samples two atlas pages in one call: a picture on the second
// still shows itself there, and cuts a mask of its own shape.
TEST_F(Gles, APictureOnTheSecondPageOfADrawCallKeepsItsLookAndShape) {
    // Four of these fill the first page and cover the target.
    const std::vector<Picture> green(4, plain(kGreen, {0, 0, 400, 400}, 700));
    const Picture leftHalf = pictureOf(
        imageOf(700, 700, [](int x, int) { return x < 350 ? 0x0000ffffu : 0u; }), {0, 0, 40, 40});
    const engine::Matrix tiny{0.001f, 0, 0, 0.001f, 39, 39};
    DrawList frame;
    for (const Picture& picture : green) frame.push_back(draw::Sprite{&picture});
    // Tiny quads in turn from either page use up the frame's share.
    for (int i = 0; i < 20; ++i) frame.push_back(draw::Sprite{i % 2 ? &leftHalf : &green[0], tiny});

    DrawList painted = frame;
    painted.insert(painted.end(), {draw::Sprite{&green[0], tiny}, draw::Sprite{&leftHalf}});
    draw(painted);
    EXPECT_TRUE(shows(5, 20, kBlue));
    EXPECT_TRUE(shows(35, 20, kGreen));

    DrawList masked = frame;
    masked.insert(masked.end(),
                  {draw::BeginMask{}, draw::Sprite{&green[0], tiny}, draw::Sprite{&leftHalf},
                   draw::UseMask{}, box({0, 0, 40, 40}, kRed), draw::EndMask{}});
    draw(masked);
    EXPECT_TRUE(shows(5, 20, kRed));
    EXPECT_TRUE(shows(35, 20, kGreen));
}

TEST_F(Gles, AQuadPastAFullDrawCallKeepsItsPicture) {
    const Picture red = plain(kRed, {0, 0, 10, 10}), blue = plain(kBlue, {20, 20, 10, 10});
    DrawList list{draw::Sprite{&blue, {1, 0, 0, 1, -20, -20}}};  // under the red ones
    for (int i = 0; i < 2047; ++i) list.push_back(draw::Sprite{&red});
    list.push_back(draw::Sprite{&blue});
    draw(list);
    EXPECT_TRUE(shows(5, 5, kRed));
    EXPECT_TRUE(shows(25, 25, kBlue));
}

// A quad whose outline holds no triangle takes a call and shades nothing: the next call is kept to
// none of its rows and samples none of its textures, which may be gone by then.
TEST_F(Gles, ACallThatShadesNothingLeavesNothingToTheNext) {
    renderer.gles();  // makes the context current
    gles::Programs programs;
    gles::Batch batch(programs);
    const gles::Surface target(8, 8);
    batch.aim(target.framebuffer(), 8, 8);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const gles::Corners all = gles::cornersOf({0, 0, 8, 8});
    {
        const gles::Texture texture(8, 8);
        const gles::Region region{&texture, {0, 0, 8, 8}, 2};
        batch.add({all, region, {}, {}, gles::Rows{0, 2}}, gles::Outline{});
    }
    batch.fill(all, Color::hex(kRed), 1);
    batch.flush();
    EXPECT_TRUE(alike(target.read(), imageOf(8, 8, [](int, int) { return kRed << 8 | 255; })));
    EXPECT_EQ(batch.takeDrawCalls(), 1);
}

// The frames after the first make every program that a frame may need, one a frame, so that no
// screen waits for the driver to make one; the frames after look as they would have.
TEST_F(Gles, TheFramesAfterTheFirstMakeEveryProgramAhead) {
    const Picture red = plain(kRed, {0, 0, 20, 20}), wide = plain(kBlue, {0, 0, 40, 40}, 1300),
                  corner = inkedInACorner();
    const draw::Paint green{ColorMatrix::tinting(Color::hex(kGreen), 1)};
    const DrawList varied{draw::Sprite{&wide, {0.5f, 0, 0, 0.5f, 0, 0}},
                          draw::Sprite{&corner, {64, 0, 0, 64, 0, 0}},  // trimmed
                          draw::Sprite{&red, {0.2f, 0, 0, 0.2f, 20, 0}, green},
                          draw::BeginMask{},
                          draw::Sprite{&red, {1, 0, 0, 1, 0, 20}},
                          draw::UseMask{},
                          draw::Sprite{&wide, {0.3f, 0, 0, 0.3f, 0, 20}},
                          draw::BeginBlur{},
                          box({0, 20, 30, 10}, kGreen),
                          draw::EndBlur{{6, 0}},
                          draw::EndMask{}};
    // Four of these fill the first page, and the fifth is on the second. Past its share of draw
    // calls a frame takes tiny quads from either page in turn, tinted and masked too.
    const std::vector<Picture> fill(5, plain(kGreen, {0, 0, 400, 400}, 700));
    DrawList paged;
    for (const Picture& picture : fill) paged.push_back(draw::Sprite{&picture});
    for (int i = 0; i < 40; ++i) {
        if (i == 30) paged.push_back(draw::BeginMask{});
        paged.push_back(draw::Sprite{
            &fill[i % 2 * 4], {0.001f, 0, 0, 0.001f, 39, 39}, i % 4 < 2 ? draw::Paint{} : green});
        if (i == 32) paged.push_back(draw::UseMask{});
    }
    paged.push_back(draw::EndMask{});
    const Rect view{0, 0, 40, 40};
    hosts::OffscreenRenderer fresh;
    const Image expectedPaged = fresh.capture(paged, view, 40, 40),
                expected = fresh.capture(varied, view, 40, 40);

    gles::GlesRenderer& gles = renderer.gles();
    const int atOnce = gles.programs();
    gles.present({}, view, 40, 40);
    EXPECT_EQ(gles.programs(), atOnce);  // the first frame is shown at once
    gles.present({}, view, 40, 40);
    EXPECT_EQ(gles.programs(), atOnce + 1);
    for (int frame = 0; frame < 100; ++frame) gles.present({}, view, 40, 40);
    // Every paint program: one sample, two or four, each with a colour matrix or not, a second
    // page or not, clamped or not, and its places found from the pixel or not.
    const int ahead = 3 * 2 * 2 * 2 * 2;
    EXPECT_EQ(gles.programs(), atOnce + ahead);

    EXPECT_TRUE(alike(renderer.capture(paged, view, 40, 40), expectedPaged));
    EXPECT_TRUE(alike(renderer.capture(varied, view, 40, 40), expected));
    gles.present(varied, view, 40, 40);
    gles.present(paged, view, 40, 40);
    EXPECT_EQ(gles.programs(), atOnce + ahead);
}

// A soft disc and a thin bar with clear space between and around them, `scale` texels a unit.
// The disc's centre is `left` units from the left edge.
Image islands(int scale = 1, float left = 40) {
    return imageOf(200 * scale, 120 * scale, [=](int x, int y) -> uint32_t {
        const float from = std::hypot(float(x) / scale - left, float(y) / scale - 60);
        const int disc = std::clamp(int((30 - from) * 64), 0, 255);
        if (disc > 0) return 0xff800000u | disc;
        return x >= 150 * scale && x < 154 * scale && y >= 10 * scale && y < 110 * scale
                   ? 0x2040c0ffu
                   : 0;
    });
}

// What an outline leaves out is clear as far as a sample reaches, and that is most of the clear
// space, whether the ink keeps off the picture's edges or not; the turned outline ends on them
// only at their corners. A picture inked all over is drawn whole.
TEST(Outline, LeavesOutOnlyWhatIsClearAroundTheInk) {
    for (const Image& image : {islands(), islands(1, 10)}) {
        const gles::Outlines outlines = gles::outlinesOf(image);
        for (const gles::Outline* outline : {&outlines.upright, &outlines.turned}) {
            ASSERT_FALSE(outline->triangles.empty());
            const auto inside = [&](Point p) {
                for (size_t i = 0; i < outline->triangles.size(); i += 3) {
                    const Point a = outline->points[outline->triangles[i]],
                                b = outline->points[outline->triangles[i + 1]],
                                c = outline->points[outline->triangles[i + 2]];
                    const auto side = [&](Point from, Point to) {
                        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
                    };
                    const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
                    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
                        return true;
                    }
                }
                return false;
            };
            const int reach = int(std::ceil(gles::kOutlineReach + 1));
            int covered = 0;
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    if (inside({x + 0.5f, y + 0.5f})) {
                        ++covered;
                        continue;
                    }
                    for (int v = std::max(0, y - reach); v <= std::min(image.height - 1, y + reach);
                         ++v) {
                        for (int u = std::max(0, x - reach);
                             u <= std::min(image.width - 1, x + reach); ++u) {
                            ASSERT_EQ(image.pixels[4 * (v * image.width + u) + 3], 0)
                                << "ink at " << u << "," << v << " beside " << x << "," << y;
                        }
                    }
                }
            }
            EXPECT_LT(covered, image.width * image.height / 2);
        }
        for (const Point& p : outlines.turned.points) {
            const bool across = p.x == 0 || p.x == image.width,
                       down = p.y == 0 || p.y == image.height;
            EXPECT_EQ(across, down) << p.x << "," << p.y;
        }
    }
    const gles::Outlines solid =
        gles::outlinesOf(imageOf(64, 64, [](int, int) { return 0xff0000ffu; }));
    EXPECT_TRUE(solid.upright.points.empty());
    EXPECT_TRUE(solid.turned.points.empty());
}

// Shading a picture only where it has ink leaves each pixel as shading it whole does, upright,
// turned, shrunk, tinted and in a mask, and shades more triangles.
TEST_F(Gles, APictureShadedWhereItHasInkLooksAsShadedWhole) {
    const Picture picture = pictureOf(islands(8), {0, 0, 40, 24});
    const draw::Paint tint{ColorMatrix::tinting(Color::hex(kGreen), 0.5f)};
    const DrawList list{draw::Sprite{&picture},
                        draw::Sprite{&picture, {0.44f, 0.24f, -0.24f, 0.44f, 10, 5}},
                        draw::Sprite{&picture, {0.3f, 0, 0, 0.3f, 2, 30}},
                        draw::Sprite{&picture, {0.45f, 0.1f, -0.1f, 0.45f, 20, 25}, tint},
                        draw::BeginMask{},
                        draw::Sprite{&picture, {1, 0, 0, 1, 0, 14}},
                        draw::UseMask{},
                        box({0, 0, 40, 40}, kBlue),
                        draw::EndMask{}};
    const auto drawn = [&](Rect view, gles::Shading shading, size_t& triangles) {
        std::vector<gles::DrawnCall> calls;
        renderer.gles().setShading(shading);
        renderer.gles().keepCalls(&calls);
        const Image image = renderer.capture(list, view, 400, 400);
        renderer.gles().keepCalls(nullptr);
        renderer.gles().setShading(gles::Shading::real);
        triangles = 0;
        for (const gles::DrawnCall& call : calls) triangles += call.triangles.size();
        return image;
    };
    for (float scale : {1.f, 0.5f}) {
        const Rect view{0, 0, 40 / scale, 40 / scale};
        size_t trimmed = 0, quads = 0;
        const Image real = drawn(view, gles::Shading::real, trimmed);
        const Image whole = drawn(view, gles::Shading::whole, quads);
        EXPECT_GT(trimmed, quads) << scale;
        EXPECT_TRUE(alike(real, whole)) << scale;
    }
}

// What a picture drawn later hides edge to edge is not drawn, whatever its shape or turn, unless
// that picture lets some of it show.
TEST_F(Gles, WhatAnOpaqueGroundHidesIsNotDrawn) {
    const Picture sky = plain(kBlue, {0, 0, 40, 30}), sun = pictureOf(islands(), {0, 0, 20, 12});
    const Picture ground = pictureOf(
        imageOf(40, 40, [](int, int y) { return y < 10 ? 0u : 0x00ff00ffu; }), {0, 0, 40, 40});
    const auto shaded = [&](const DrawList& list, gles::Shading shading, Image& image) {
        std::vector<gles::DrawnCall> calls;
        renderer.gles().setShading(shading);
        renderer.gles().keepCalls(&calls);
        image = renderer.capture(list, {0, 0, 40, 40}, 40, 40);
        renderer.gles().keepCalls(nullptr);
        renderer.gles().setShading(gles::Shading::real);
        double area = 0;
        for (const gles::DrawnCall& call : calls) {
            for (const auto& triangle : call.triangles) {
                area += gles::areaOf(gles::clipped({triangle.begin(), triangle.end()}, call.kept));
            }
        }
        return area;
    };
    const struct {
        Matrix placing;
        draw::Paint paint;
        bool hides;
    } grounds[] = {
        {{1, 0, 0, 1, 0, 10}, {}, true},
        {{1, 0, 0, 1, 0, -0.25f}, {}, true},  // its bottom edge on the last pixels' centres
        {{1, 0, 0, 1, 0, 10}, {{}, 0.9f}, false},
        {{0.9f, 0, 0, 1, 0, 10}, {}, false},
        {{1, 0.05f, 0, 1, 0, 10}, {}, false},
    };
    for (const auto& ground_ : grounds) {
        // Stretched far below, it reaches rows that no int holds: the skies hide it.
        const DrawList list{draw::Sprite{&sky, {1, 0, 0, 1e9f, 0, 20}},
                            draw::Sprite{&sky},
                            draw::Sprite{&sun, {0.9f, 0.4f, -0.4f, 0.9f, 14, 8}},
                            box({2, 24, 30, 8}, kRed),
                            draw::Sprite{&sky, {1, 0, 0, 1, 0, 30}},
                            draw::Sprite{&ground, ground_.placing, ground_.paint}};
        Image real, whole;
        const double left = shaded(list, gles::Shading::real, real);
        const double all = shaded(list, gles::Shading::whole, whole);
        EXPECT_EQ(left < all * 0.8, ground_.hides) << ground_.placing.a;
        EXPECT_TRUE(alike(real, whole)) << ground_.placing.a;
    }
}

// The list as a target of that many pixels shows it, a unit a pixel. Adds the pixels that its
// triangles cover to `shaded`.
Image drawnOn(gles::GlesRenderer& renderer, const DrawList& list, int side,
              gles::Shading shading = gles::Shading::real, double* shaded = nullptr) {
    std::vector<gles::DrawnCall> calls;
    renderer.setShading(shading);
    renderer.keepCalls(&calls);
    const gles::Surface target(side, side);
    renderer.draw(list, {0, 0, float(side), float(side)}, target);
    renderer.keepCalls(nullptr);
    renderer.setShading(gles::Shading::real);
    for (const gles::DrawnCall& call : calls) {
        for (const auto& triangle : call.triangles) {
            const gles::Polygon within =
                gles::clipped({triangle.begin(), triangle.end()},
                              call.kept.intersected({0, 0, float(side), float(side)}));
            if (shaded) *shaded += gles::areaOf(within);
        }
    }
    return target.read();
}

// Measured bare, a picture that the real shading trims is shaded by its interpolated places: drawn
// at its size and untinted, it looks as shaded whole.
TEST_F(Gles, APictureMeasuredBareLooksAsShadedWhole) {
    const Picture corner = inkedInACorner();
    const DrawList list{draw::Sprite{&corner, {64, 0, 0, 64, 0, 0}}};
    double trimmed = 0, quad = 0;
    drawnOn(renderer.gles(), list, 64, gles::Shading::real, &trimmed);
    const Image whole = drawnOn(renderer.gles(), list, 64, gles::Shading::whole, &quad);
    ASSERT_LT(trimmed, quad);
    EXPECT_TRUE(alike(drawnOn(renderer.gles(), list, 64, gles::Shading::bare), whole));
}

// A still picture looks the same whatever else the frame draws: after a few draw calls it has one
// of its own, and past the frame's share of them it joins the call that is open, which may shade
// what needs more samples, a colour, another page, or a solid colour. Where a row names a subject,
// the frame's draw calls show that it joins though it needs less than that call. Measured bare, it
// looks the same too, though that program samples one page.
TEST_F(Gles, APictureLooksTheSameWhicheverDrawCallItJoins) {
    const Image stripes =
        imageOf(64, 64, [](int x, int y) { return (x + y) % 6 < 3 ? 0x102080ffu : 0xf0e040ffu; });
    const Picture picture = pictureOf(stripes, {0, 0, 1, 1});
    // Four of these fill the first page, so that the fifth is on the second, with the stripes,
    // where the first's place on its page holds another colour.
    std::vector<Picture> large(4, plain(kGreen, {0, 0, 1, 1}, 700));
    large.push_back(plain(kBlue, {0, 0, 1, 1}, 700));
    const draw::Paint tint{ColorMatrix::tinting(Color::hex(kBlue), 0.5f)};
    const Picture corner = inkedInACorner();
    const Matrix tiny{0.001f, 0, 0, 0.001f, 63, 63};
    const struct {
        const char* before;
        DrawList open;  // what the call that is open has taken
        // A subject that joins that call past the frame's share, though it needs less than it.
        std::string_view joinedBy = "";
    } opens[] = {
        {"nothing", {}},
        {"four samples", {draw::Sprite{&picture, {10, 0, 0, 10, 2, 50}}}},
        {"two samples", {draw::Sprite{&picture, {25, 0, 0, 25, 2, 36}}}},
        {"one sample", {draw::Sprite{&picture, {64, 0, 0, 64, -60, 40}}}},
        {"a tint", {draw::Sprite{&picture, {10, 0, 0, 10, 2, 50}, tint}}, "sampled four times"},
        {"the first page", {draw::Sprite{&large[0], {10, 0, 0, 10, 2, 50}}}},
        {"a solid colour", {box({2, 50, 10, 10}, kRed)}},
        {"a trimmed picture", {draw::Sprite{&corner, {64, 0, 0, 64, 0, 0}}}},
    };
    const struct {
        const char* name;
        const Picture* picture;
        float side;
    } subjects[] = {
        {"sampled once", &picture, 64},
        {"sampled twice", &picture, 25},
        {"sampled four times", &picture, 12},
        {"trimmed", &corner, 64},
    };
    for (const auto& [shading, way] :
         {std::pair{gles::Shading::real, ""}, std::pair{gles::Shading::bare, ", bare"}}) {
        for (const auto& subject : subjects) {
            for (const auto& open : opens) {
                int made = 0;
                const auto after = [&, shading = shading](int calls, bool withSubject = true) {
                    DrawList list;
                    for (const Picture& each : large) list.push_back(draw::Sprite{&each, tiny});
                    // The first page's four share a call, the fifth has one; then tinted and plain
                    // in turn, each a draw call of its own.
                    for (int i = 0; i < calls - 2; ++i) {
                        list.push_back(draw::Sprite{&picture, tiny, i % 2 ? tint : draw::Paint{}});
                    }
                    list.insert(list.end(), open.open.begin(), open.open.end());
                    if (withSubject) {
                        list.push_back(draw::Sprite{subject.picture,
                                                    {subject.side, 0, 0, subject.side, 30, 2}});
                    }
                    const Image image = drawnOn(renderer.gles(), list, 64, shading);
                    made = renderer.gles().drawCalls();
                    EXPECT_EQ(made > 16, calls > 16);  // a frame's share
                    return image;
                };
                const Image few = after(4), many = after(20);
                const int joined = made;
                EXPECT_TRUE(alike(few, many)) << subject.name << " after " << open.before << way;
                if (open.joinedBy == subject.name) {
                    after(20, false);
                    EXPECT_EQ(joined, made) << subject.name << " after " << open.before << way;
                }
            }
        }
    }
}

// Pictures inked to their edges and clear elsewhere, turned, shrunk and covered at random: shaded
// where they have ink and cut where covered, they look as shaded whole, pixel for pixel.
TEST_F(Gles, RandomListsShadedTrimmedLookAsShadedWhole) {
    const Picture edged = pictureOf(imageOf(96, 96,
                                            [](int x, int y) -> uint32_t {
                                                if (std::hypot(x, y - 48) < 30) return 0xc02040ffu;
                                                if (y < 6) return 0x2080ffffu;
                                                if (x > 80 && y > 70) return 0x10a030ffu;
                                                return 0;
                                            }),
                                    {0, 0, 48, 48});
    const Picture islanded = pictureOf(islands(2), {0, 0, 80, 48});
    const Picture ground = pictureOf(
        imageOf(64, 64,
                [](int x, int y) { return y < 16 ? 0u : (x * 4) << 24 | (y * 4) << 8 | 255u; }),
        {0, 0, 200, 100});
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        const auto uniform = [&](float from, float to) {
            return from + (to - from) * float(random() >> 8) / float(1 << 24);
        };
        Difference worst;
        double trimmed = 0, whole = 0;
        for (int i = 0; i < 50; ++i) {
            DrawList list;
            for (int i = 0; i < 6; ++i) {
                const float turns[] = {0, kPi / 2, uniform(0, 2 * kPi)};
                const float turn = turns[random() % 3], scale = uniform(0.6f, 2.5f);
                const float c = std::cos(turn) * scale, s = std::sin(turn) * scale;
                const Matrix placing{c, s, -s, c, uniform(-20, 200), uniform(-20, 200)};
                list.push_back(draw::Sprite{random() % 3 ? &edged : &islanded, placing});
                if (random() % 4 == 0) {
                    list.push_back(draw::Sprite{&ground, {1, 0, 0, 1, 0, uniform(0, 150)}});
                }
            }
            const Image a = drawnOn(renderer.gles(), list, 200, gles::Shading::real, &trimmed);
            const Image b = drawnOn(renderer.gles(), list, 200, gles::Shading::whole, &whole);
            const Difference difference = differenceOf(a, b);
            if (difference.most > worst.most) worst = difference;
        }
        EXPECT_EQ(worst.most, 0) << "seed " << seed << ": " << worst.pixels
                                 << " pixels differ in the list that differs most";
        EXPECT_LT(trimmed, 0.8 * whole) << "seed " << seed;
    }
}

}  // namespace
}  // namespace engine
