// The screens and effects as drawn when the references in golden/ were made. A change to the
// shaders or the batching that shows fails here; with VINKA_NEW_PICTURES=1 the references are
// written anew instead, for art that has changed on purpose.
#include <cmath>
#include <cstdlib>

#include "engine/gles/objects.h"
#include "game_test.h"
#include "hosts/native/files.h"

namespace engine {
namespace {

constexpr int kNoticeable = 16;            // in any channel, out of 255
constexpr double kMostNoticed = 1. / 500;  // of the pixels
constexpr double kMostMeanDifference = 0.5;

testing::AssertionResult looksAsBefore(const Image& image, const std::string& name) {
    const std::filesystem::path reference = std::filesystem::path(GOLDEN) / (name + ".png");
    if (std::getenv("VINKA_NEW_PICTURES")) hosts::replaceWhole(reference, encodePng(image));
    const auto png = hosts::readWhole(reference);
    const std::optional<Image> before = png ? decodePng(*png) : std::nullopt;
    if (!before) return testing::AssertionFailure() << "no picture at " << reference;

    int noticed = 0;
    double sum = 0;
    const bool sized = before->width == image.width && before->height == image.height;
    for (size_t i = 0; sized && i < image.pixels.size(); i += 4) {
        int most = 0;
        for (size_t c = i; c < i + 4; ++c) {
            const int difference = std::abs(image.pixels[c] - before->pixels[c]);
            most = std::max(most, difference);
            sum += difference;
        }
        noticed += most > kNoticeable;
    }
    const double pixels = double(image.width) * image.height;
    const double mean = sum / (4 * pixels);
    if (sized && noticed <= kMostNoticed * pixels && mean <= kMostMeanDifference) {
        return testing::AssertionSuccess();
    }
    const std::filesystem::path now = std::filesystem::absolute("shots") / (name + ".png");
    hosts::replaceWhole(now, encodePng(image));
    return testing::AssertionFailure()
           << name << ": " << noticed << " pixels differ noticeably, by " << mean
           << " on average; drawn now: " << now << (sized ? "" : " (of another size)");
}

// As a screen of that size shows it, where the art is shrunk and sampled over.
Image onScreen(gles::GlesRenderer& renderer, const DrawList& list, Rect view, int width,
               int height) {
    const gles::Surface screen(width, height);
    renderer.draw(list, view, screen);
    return screen.read();
}

struct Module : GameTest, testing::WithParamInterface<std::string_view> {};

// The whole screen at 480 by 800, edges and corners too. The shot draws even where the game has
// no GPU.
TEST_P(Module, FirstScreenLooksAsBefore) {
    run("open " + std::string(GetParam()) + "\nwait 85");
    DrawList list;
    player.stage().draw(list);
    const Image screen = onScreen(player.host().renderer().gles(), list, kStage, 480, 800);
    EXPECT_TRUE(looksAsBefore(screen, std::string(GetParam())));
}

// Leaving out what is clear around the art, and what is covered, changes no pixel of the screen.
TEST_P(Module, FirstScreenShadedWhereItHasInkLooksAsShadedWhole) {
    run("open " + std::string(GetParam()) + "\nwait 85");
    DrawList list;
    player.stage().draw(list);
    gles::GlesRenderer& renderer = player.host().renderer().gles();
    const Image real = onScreen(renderer, list, kStage, 480, 800);
    renderer.setShading(gles::Shading::whole);
    const Image whole = onScreen(renderer, list, kStage, 480, 800);
    renderer.setShading(gles::Shading::real);
    int most = 0;
    for (size_t i = 0; i < real.pixels.size(); ++i) {
        most = std::max(most, std::abs(real.pixels[i] - whole.pixels[i]));
    }
    EXPECT_EQ(most, 0);
}

std::vector<std::string_view> modules() {
    std::vector<std::string_view> names;
    for (const shell::MovieEntry& entry : shell::gamelist) {
        if (!entry.pack.empty()) names.push_back(entry.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(Pictures, Module, testing::ValuesIn(modules()),
                         [](const auto& info) { return std::string(info.param); });

// `rgba` gives the colour of each pixel, not premultiplied.
template <class Paint>
Image imageOf(int side, Paint rgba) {
    Image image{side, side, {}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const uint32_t color = rgba(float(x) / side, float(y) / side);
            for (int shift : {24, 16, 8, 0}) image.pixels.push_back(color >> shift & 255);
        }
    }
    return image;
}

uint32_t rgba(float r, float g, float b, float a) {
    const auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
}

// A ball with soft edges and stripes, to show blending, filtering and colour.
const Image kBall = imageOf(96, [](float x, float y) {
    const float from = std::hypot(x - 0.5f, y - 0.5f);
    const float stripe = std::fmod(x + y, 0.25f) < 0.125f ? 1.f : 0.4f;
    return rgba(stripe, x, 1 - y, std::clamp((0.48f - from) * 20, 0.f, 1.f));
});

Picture pictureOf(const Image& image, Rect bounds) {
    return {"", bounds, image.width, image.height, {{0, 0, encodePng(image)}}};
}

class Effects : public testing::Test {
protected:
    void expectAsBefore(const DrawList& list) {
        const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        const Image image = onScreen(renderer_.gles(), list, {0, 0, 96, 96}, 96, 96);
        EXPECT_TRUE(looksAsBefore(image, name));
    }

    const Picture ball_ = pictureOf(kBall, {0, 0, 96, 96});
    const Picture smallBall_ = pictureOf(kBall, {0, 0, 24, 24});  // shrunk: sampled four times
    const Matrix quarter_{1, 0, 0, 1, 48, 48};

private:
    hosts::OffscreenRenderer renderer_;
};

TEST_F(Effects, Blurred) {
    expectAsBefore({draw::BeginBlur{}, draw::Sprite{&ball_, {0.5f, 0, 0, 0.5f, 0, 0}},
                    draw::Sprite{&smallBall_, quarter_}, draw::EndBlur{{12, 0}}, draw::BeginBlur{},
                    draw::Sprite{&ball_, {0.5f, 0, 0, 0.5f, 48, 0}}, draw::EndBlur{{0, 8}}});
}

TEST_F(Effects, Tinted) {
    const draw::Paint hue{ColorMatrix::adjusting(10, 20, -30, 120), 0.8f};
    const draw::Paint tint{ColorMatrix::tinting(Color::hex(0x3070ff), 0.6f)};
    expectAsBefore({draw::Sprite{&ball_, {0.5f, 0, 0, 0.5f, 0, 0}, hue},
                    draw::Sprite{&ball_, {0.5f, 0, 0, 0.5f, 48, 0}, tint},
                    draw::Sprite{&smallBall_, quarter_, hue},
                    draw::Sprite{&smallBall_, {1, 0, 0, 1, 0, 48}}});
}

TEST_F(Effects, Masked) {
    const draw::Quad band{{{{0, 30}, {96, 20}, {96, 60}, {0, 70}}}, Color::hex(0xff8000), 0.7f};
    expectAsBefore({draw::BeginMask{}, draw::Sprite{&ball_}, draw::UseMask{}, band,
                    draw::BeginMask{}, draw::Sprite{&smallBall_, {2, 0, 0, 2, 24, 24}},
                    draw::UseMask{}, draw::Sprite{&ball_, {1, 0.3f, -0.3f, 1, 20, -10}},
                    draw::EndMask{}, draw::EndMask{}});
}

// A photo or a kept still, turned and shrunk.
TEST_F(Effects, Bitmap) {
    const auto photo = std::make_shared<const Image>(
        imageOf(128, [](float x, float y) { return rgba(x, y, std::fmod(8 * x * y, 1.f), 1); }));
    expectAsBefore({draw::Bitmap{photo, {0.6f, 0.2f, -0.2f, 0.6f, 30, 4}},
                    draw::Bitmap{photo, {0.2f, 0, 0, 0.2f, 4, 70}, {{}, 0.5f}}});
}

}  // namespace
}  // namespace engine
