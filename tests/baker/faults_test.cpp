/*
 * Checks that a bad asset is refused with the file, the line and a usable message, and that a
 * pack's picture limit holds. A table supplies one broken file at a time; it is written into the
 * module, baked through fault() and taken away again. The limit is tested right below and right
 * above its edge.
 */
#include "bakery.h"

namespace baker {
namespace {

using Faults = Bakery;

TEST_F(Faults, AreToldWithFileAndLine) {
    struct Case {
        std::string file;
        std::string text;  // the fault is in its second line
        // Compared as a part of the error text directly after the position, so it may stop before
        // details that vary, such as where something was first defined.
        std::string message;
    };
    const Case cases[] = {
        {"x.yaml", "C:\n  layers: [nope]", "no picture or clip 'nope'"},
        {"x.yaml", "C:\n  frame: 3", "unknown key 'frame'"},
        {"x.yaml", "C: {layers: [a,\n  {rotation: 3}]}", "unknown key 'rotation'"},
        {"x.yaml", "C:\n  layers: [{x: {late: 3}}]", "'C' has no label 'late'"},
        {"x.yaml", "C:\n  layers: [{x: {1: [3, wobbly]}}]", "no easing 'wobbly'"},
        {"x.yaml", "C:\n  layers: [{x: 3o}]", "expected a number"},
        {"x.yaml", "D: {}\nC: {layers: [{show: D, state: open}]}", "'D' has no label 'open'"},
        {"x.yaml", "C:\n  stop: 2", "'C' has no frame 2"},
        {"x.yaml", "C:\n  act: dance", "no gesture 'dance'"},
        {"x.yaml", "C: {act: g}\ngestures: {g: {tail: {rot: 1}}}", "no joint 'tail'"},
        {"x.yaml", "C: {act: g}\ngestures: {g: {also: g}}", "this gesture starts from itself"},
        {"x.yaml", "D: {}\nC: {like: D, set: {hat: {x: 1}}}", "no layer has the id or name 'hat'"},
        {"x.yaml", "D: {}\nC: {like: D, with: {n: 1}}", "'D' has no parameter 'n'"},
        {"x.yaml", "C: {layers: [D]}\nD: {params: {n: ~}}", "'D' needs a value for 'n'"},
        {"x.yaml", "C:\n  layers: [$n]", "no parameter 'n'"},
        {"x.yaml", "C:\n  layers: [C]", "'C' shows itself"},
        {"x.yaml", "\nC: {like: C}", "'C' is like itself"},
        {"x.yaml", "C:\n  slot: hat", "no wardrobe has the slot 'hat'"},
        {"x.yaml", "C: {}\nC: {}", "'C' is given twice"},
        {"x.yaml", "C:\n  layers: [a}", ""},
        {"x.svg", "<svg>\n<use href='#gone'/></svg>", "nothing in this file has the id 'gone'"},
        {"x.svg", "<svg>\n<g fill='url(#gone)'/></svg>", "nothing in this file has the id 'gone'"},
        {"x.svg", "<svg><g id='p'/>\n<g id='p'/></svg>", "'p' is already defined at"},
        {"x.svg", "<svg>\n<g id='First'/></svg>", "'First' is already defined at"},
        {"x.svg", "<svg>\n<g></svg>", ""},
        {"sounds.yaml", "\nSOUND_A: {}", "there is no"},
        {"sounds.yaml", "\nSOUND_A: {use: boing}", "no common sound 'boing'"},
        // What the game would refuse to read.
        {"sounds.yaml", "\nSOUND_A: {factor: 0}", "a factor must be above 0 and at most 16"},
        {"sounds.yaml", "\nSOUND_A: {factor: 16.5}", "a factor must be above 0 and at most 16"},
        {"sounds.yaml", "\nSOUND_A: {factor: 0.1}",
         "this level and factor would play the recording 20 times"},
        {"sounds.yaml", "\nSOUND_A: {factor: 4, level: 40}",
         "this level and factor would play the recording 50 times"},
    };
    // Stays in place for all cases. The SVG case with the id First needs it, since clips and
    // pictures share one set of names.
    write("m/clips.yaml", "First: {}");
    for (const auto& [file, text, message] : cases) {
        write("m/" + file, text);
        EXPECT_THAT(fault(), testing::HasSubstr("m/" + file + ":2: " + message)) << text;
        // Without this the next case would bake two broken files, and the leftover could be the
        // one reported.
        std::filesystem::remove(folders_.assets / "m" / file);
    }
}

// Four pictures as large as a side may be are as much as a pack holds.
TEST_F(Faults, PicturesAreNoMoreThanAPackHolds) {
    // At density 1 a unit is a pixel, and data-box sets the size whatever is drawn inside. Taking
    // i off the height makes the pictures differ and leaves p0 as the single largest. They have to
    // be listed under uses, because a picture nobody reaches is not packed and would not count.
    const auto bakeSquares = [&](int count) {
        std::string svg = "<svg data-density='1'>";
        for (int i = 0; i < count; ++i) {
            svg += "<rect id='p" + std::to_string(i) + "' width='1' height='1' data-box='0 0 " +
                   std::to_string(engine::Picture::kLongestSide) + " " +
                   std::to_string(engine::Picture::kLongestSide - i) + "'/>";
        }
        write("m/big.svg", svg + "</svg>");
        write("m/clips.yaml", "uses: [p0, p1, p2, p3" + std::string(count > 4 ? ", p4]" : "]"));
        return fault();
    };
    // 4096 by 4096 is 16 Mpx, so four come to just under 64 and pass, while the fifth brings the
    // sum to about 80.
    EXPECT_EQ(bakeSquares(4), "no fault");
    EXPECT_THAT(bakeSquares(5),
                testing::HasSubstr("the pictures of 'm' come to 80 Mpx, and a pack holds 64 at "
                                   "most; the largest, 'p0', is 4096 by 4096 pixels"));
}

}  // namespace
}  // namespace baker
