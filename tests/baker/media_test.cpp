/*
 * Bakes drawings and recordings and checks the pixels, bounds, hit areas, cache entries and sound
 * levels that result. draw() wraps SVG elements into the module's art file and returns the one
 * picture with the id p; the sound test bakes a recorded fixture through two sound tables.
 * Expected values follow from the sizes in the source.
 */
#include "bakery.h"

namespace baker {
namespace {

using engine::Rect;
using testing::ElementsAre;

class Pictures : public Bakery {
protected:
    // The reference points into pack_, so the next draw() ends its life; copy out what is needed
    // before.
    const engine::Picture& draw(const std::string& elements) {
        write("m/art.svg", "<svg fill='#204060'>" + elements + "</svg>");
        bakeClips("uses: [p]");
        return pack_.pictures.at(0);
    }

    static engine::Bytes pixel(const engine::Image& image, int x, int y) {
        // Four bytes a pixel, row by row, with alpha last. Nothing checks the range, so x and y
        // must lie inside the image.
        const auto first = image.pixels.begin() + 4 * (y * image.width + x);
        return {first, first + 4};
    }
};

TEST_F(Pictures, AreTrimmedTiledAndHitByTheirShape) {
    const engine::Picture& picture = draw(R"(
        <defs><rect id="dot" width="10" height="10"/><use id="copy" href="#dot"/></defs>
        <g id="p"><use href="#copy" x="-2000"/><use href="#dot" x="-1700"/>
                  <use href="#dot" x="-1980" opacity="0.2"/></g>)");
    // The dots span -2000 to -1690, and a margin of 1 on each side makes 312 by 12. The copies
    // refer to a use element that refers on to dot.
    EXPECT_EQ(picture.bounds, (Rect{-2001, -1, 312, 12}));
    // The tile between the dots is entirely clear and is left out.
    EXPECT_EQ(picture.tiles.size(), 2u);  // of three
    const engine::Image image = picture.decode();
    EXPECT_EQ(pixel(image, 1, 10)[3], 0);
    EXPECT_THAT(pixel(image, 2, 2), ElementsAre(0x20, 0x40, 0x60, 255));
    // Two pixels make a unit, so pixel 621 lies at -2001 + 310.5 = -1690.5, just inside the last
    // dot.
    EXPECT_THAT(pixel(image, 621, 21), ElementsAre(0x20, 0x40, 0x60, 255));
    // Here the dot has opacity 0.2; premultiplied, the blue of 96 would be about 19.
    EXPECT_NEAR(pixel(image, 50, 10)[2], 0x60, 4);  // not premultiplied

    EXPECT_TRUE(picture.hits({-1695, 5}));
    EXPECT_FALSE(picture.hits({-1800, 5}));
    // This point lies on the faint dot, which is too transparent to be hit.
    EXPECT_FALSE(picture.hits({-1975, 5}));
}

TEST_F(Pictures, BoxCropsExactlyAndBlurIsNotCropped) {
    const engine::Picture& boxed =
        draw("<circle id='p' r='99' data-box='0 0 30 20' data-density='1'/>");
    // data-box cuts the circle to the given rectangle without the usual margin, and at density 1
    // it is 30 pixels wide with solid corners.
    EXPECT_EQ(boxed.bounds, (Rect{0, 0, 30, 20}));
    EXPECT_EQ(boxed.width, 30);
    EXPECT_EQ(pixel(boxed.decode(), 0, 0)[3], 255);

    const engine::Picture& blurred = draw(R"svg(
        <filter id="f" x="-3" y="-3" width="7" height="7"><feGaussianBlur stdDeviation="20"/></filter>
        <circle id="p" r="20" filter="url(#f)"/>)svg");
    // The circle ends at 20, so the bounds must include the spread of the blur and not just the
    // shape.
    EXPECT_GT(blurred.bounds.right(), 56);
}

TEST_F(Pictures, CacheFollowsWhatAPictureRefersToAndSurvivesDamage) {
    const auto widthWith = [&](const std::string& width, const std::string& others) {
        return draw("<rect id='r' height='4' width='" + width + "'/><use id='p' href='#r'/>" +
                    others)
            .bounds.width;
    };
    const auto entries = [&] {
        return std::vector<Path>(std::filesystem::directory_iterator(folders_.cache), {});
    };
    EXPECT_EQ(widthWith("10", ""), 12);
    EXPECT_EQ(widthWith("10", "<circle id='unrelated' r='3'/>"), 12);
    // Still one entry after the second bake, so an element that p does not refer to leaves the
    // cache key alone.
    ASSERT_EQ(entries().size(), 1u);
    // Cuts the entry short; the picture must then be drawn again rather than fail. The last line
    // changes only r, which the key of p has to follow.
    std::filesystem::resize_file(entries()[0], 20);
    EXPECT_EQ(widthWith("10", ""), 12);
    EXPECT_EQ(widthWith("30", ""), 32);
}

using Sounds = Bakery;

TEST_F(Sounds, RowsGetTheirAudioLevelAndLoudness) {
    const std::string ogg = readFile(FIXTURES "/loud-soft-silent.ogg");
    write("common/sound/hello.ogg", ogg);
    write("m/sound/MUSIC_A.ogg", ogg);
    write("common/sounds.yaml", "hello: {speaker: vinka, level: -20}\nunrecorded: {}");
    write("m/sounds.yaml", "MUSIC_A: {score: x}\nSOUND_B: {use: hello, factor: 4}");
    bakeClips("");
    // The row without a recording gets no sound and is no fault.
    ASSERT_EQ(pack_.sounds.size(), 2u);
    const engine::Sound &music = pack_.sounds[0], &line = pack_.sounds[1];
    EXPECT_TRUE(music.loops && music.trim == 2 && music.loudness.empty());
    EXPECT_EQ(music.samples, 0.6 * engine::kSampleRate);

    EXPECT_TRUE(line.name == "SOUND_B" && line.speaker == "vinka" && !line.loops);
    // The level of -20 means a tenth, so the gain is 2 * 0.1 / 4. The speaker and level come from
    // the shared row named by use.
    EXPECT_FLOAT_EQ(line.trim, 0.05f);
    // Twelve values for 0.6 seconds, one for each 0.05 s. Samples 1, 6 and 10 lie in the loud, the
    // soft and the silent part.
    ASSERT_EQ(line.loudness.size(), 12u);
    EXPECT_NEAR(line.loudness[1], 255, 8);
    EXPECT_NEAR(line.loudness[6], 128, 8);
    EXPECT_EQ(line.loudness[10], 0);
}

}  // namespace
}  // namespace baker
