/*
 * Bakes small YAML modules and checks the clips that come out: sampled tracks, cues, nested
 * layers, inheritance, templates, wardrobes and button strips. A test writes its clips through
 * bakeClips() and reads the pack, often as the compact text of shown(). The squares of the fixture
 * stand in for artwork, so expected positions can be worked out by hand.
 */
#include "bakery.h"

namespace baker {
namespace {

using engine::Property;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using Clips = Bakery;

TEST_F(Clips, KeyframesAreSampledAndJumpOnlyWhereTheyShould) {
    bakeClips(R"(
C:
  frames: 4
  labels: {late: 3}
  layers:
    - {ease: linear, at: {1: [0, 7], late: [10, 7]}, rot: {0%: 0, 100%: 360}}
    - {x: {1: 0, 3: [8, quadIn], 4: [0, cut]}, swing: {y: [5, 4]}, scale: 2, sx: 3, flip: true})");
    // Four frames give five samples; the fifth is where the loop returns. Linear from 0 at frame 1
    // to 10 at frame 3 passes 5, holds 10 at frame 4, then jumps back to 0, hence the cut at 5.
    EXPECT_THAT(track(layer("C"), Property::x).values, near({0, 5, 10, 10, 0}));
    EXPECT_THAT(track(layer("C"), Property::x).cuts, ElementsAre(5));
    // 100% lies one past the last frame, so a full turn takes 90 degrees a frame and ends on 360
    // without a cut.
    EXPECT_THAT(track(layer("C"), Property::rotation).values, near({0, 90, 180, 270, 360}));
    EXPECT_THAT(track(layer("C"), Property::rotation).cuts, IsEmpty());
    // y is 7 in both keyframes, so it goes into the pose and gets no track.
    EXPECT_EQ(layer("C").tracks.size(), 2u);
    EXPECT_EQ(layer("C").pose.y, 7);

    // quadIn is halfway through its time at frame 2 and gives 8 * 0.5 * 0.5 = 2. The jump to 0 at
    // frame 4 is marked as a cut.
    EXPECT_THAT(track(layer("C", 1), Property::x).values, near({0, 2, 8, 0, 0}));
    EXPECT_THAT(track(layer("C", 1), Property::x).cuts, ElementsAre(4));
    EXPECT_THAT(track(layer("C", 1), Property::y).values, near({0, 5, 0, -5, 0}));
    // scale, sx and flip multiply: 2 * 3 * -1.
    EXPECT_EQ(layer("C", 1).pose.scaleX, -6);
}

TEST_F(Clips, LayersShowThingsAndCueClips) {
    bakeClips(R"(
C:
  frames: 9
  layers:
    - {show: {2: a, 4: missing?, 6: b}}
    - {show: Box, state: {1: open, 7: shut}, play: {4: 1}}
    - {name: hand, show: a, layers: [b]}
Box: {layers: [a], states: {shut: ~, open: [a, b]}})");
    // The question mark makes a missing name show nothing instead of being a fault.
    EXPECT_EQ(shown(layer("C", 0)), "2:a 4:~ 6:b");
    // States become frames in the order written, so shut is frame 1 and open is frame 2.
    EXPECT_EQ(shown(layer("C", 1)), "1:Box=2 4:Box>1 7:Box=1");
    // With both show and layers, the shown picture moves into a first child layer and the layer
    // itself shows nothing.
    EXPECT_EQ(shown(layer("C", 2)), "");
    EXPECT_EQ(shown(layer("C", 2).layers.at(0)), "1:a");
    EXPECT_EQ(shown(layer("C", 2).layers.at(1)), "1:b");

    // A clip is packed ahead of the clip that shows it.
    EXPECT_EQ(pack_.clips[0].name, "Box");
    EXPECT_THAT(clip("Box").stops, ElementsAre(1));
    EXPECT_THAT(clip("Box").layers,
                ElementsAre(Field(&engine::Layer::from, 1), Field(&engine::Layer::from, 2),
                            Field(&engine::Layer::from, 2)));
}

TEST_F(Clips, MirrorsAreMindedByUprightAndSway) {
    bakeClips(R"(
C:
  layers:
    - {rot: 30, flip: true, sway: {scale: [0.1, 20]}, layers: [{rot: 10, layers: [{upright: true}]}]})");
    // The flip turns the inner 10 degrees the other way, so the layer stands at 30 - 10 = 20;
    // within the mirror it takes another +20 to come back to upright.
    EXPECT_EQ(layer("C").layers[0].layers[0].pose.rotation, 20);
    // One scale sway becomes one for each axis, and the mirrored x axis takes the negative sign.
    EXPECT_THAT(layer("C").sways, ElementsAre(Field(&engine::Sway::amplitude, -0.1f),
                                              Field(&engine::Sway::amplitude, 0.1f)));
}

TEST_F(Clips, FitCentresAndANamedClipStaysUnderItsName) {
    bakeClips(R"(
Wide: {layers: [a, {show: a, x: 22}, {show: a, x: 500, hidden: true}]}
C:
  layers:
    - {show: Wide, fit: [88, 88], at: [100, 50], rot: 90}
    - {show: Wide, fit: [88, 88], at: [100, 50], rot: 90, name: pet})");
    // Two squares with their margin of 1 reach from -1 to 43. The hidden third one at x 500 must
    // not count.
    const engine::Rect wide{-1, -1, 44, 22};
    const engine::Layer &wrapped = layer("C", 0), &named = layer("C", 1);
    EXPECT_EQ(shown(named), "1:Wide");
    // Fitting 44 by 22 into 88 by 88 scales by 2, the smaller of 2 and 4. The resulting 88 by 44,
    // turned by 90 degrees, is 44 wide and 88 high; centred on 100, 50 it starts at 78, 6. The
    // unnamed layer needs an inner layer for this, the named one carries it in its own pose.
    for (const engine::Matrix& matrix :
         {wrapped.pose.matrix() * wrapped.layers.at(0).pose.matrix(), named.pose.matrix()}) {
        const engine::Rect seen = matrix * wide;
        EXPECT_THAT((std::vector{seen.x, seen.y, seen.width, seen.height}), near({78, 6, 44, 88}));
    }
}

TEST_F(Clips, LikeCopiesAndChanges) {
    bakeClips(R"(
Base:
  frames: 5
  layers: [{id: hat, show: a}, {name: body, x: 3, sway: {y: [1, 9]}, layers: [{id: eyes, show: eyes.open}]}]
C:
  like: Base
  without: [hat]
  behind: [b]
  layers: [a]
  set: {body: {at: [7, 8], sway: ~, layers: [b]}, eyes: {show: .happy}})");
    EXPECT_EQ(clip("C").frames, 5);
    // The order is behind, then what is left of the base, then the clip's own layers.
    EXPECT_EQ(shown(layer("C", 0)), "1:b");
    EXPECT_EQ(shown(layer("C", 2)), "1:a");
    const engine::Layer& body = layer("C", 1);
    EXPECT_EQ(body.pose.x, 7);
    EXPECT_THAT(body.sways, IsEmpty());
    // A name with a leading dot replaces the part after the dot of what the layer showed before.
    EXPECT_EQ(shown(body.layers.at(0)), "1:eyes.happy");
    EXPECT_EQ(shown(body.layers.at(1)), "1:b");
    // The layer added to body in C must not leak into the clip it was copied from.
    EXPECT_EQ(layer("Base", 1).layers.size(), 1u);
}

TEST_F(Clips, TemplatesAreFilledInSharedAndInherited) {
    bakeClips(R"(
Card: {params: {face: ~, place: [1, 2]}, layers: [{show: $face, at: $place}, {show: ${face}.sleeve?}]}
BigCard: {like: Card, with: {place: [5, 6]}}
Card${n}: {each: {n: [1, 2], art: [a, b]}, like: BigCard, with: {face: $art}}
Row:
  layers:
    - {each: {n: [1, 2]}, name: btn$n, show: BigCard, with: {face: a}, at: [90, 0], step: [150, 0]})");
    // Templates with open parameters are filled in where they are used and do not get into the
    // pack themselves.
    EXPECT_FALSE(pack_.clip("Card") || pack_.clip("BigCard"));
    // The lists under each advance together: Card1 gets a, Card2 gets b. There is an a.sleeve but
    // no b.sleeve, so the optional layer of Card2 stays empty.
    EXPECT_EQ(shown(layer("Card1", 1)), "1:a.sleeve");
    EXPECT_EQ(shown(layer("Card2", 0)), "1:b");
    EXPECT_EQ(shown(layer("Card2", 1)), "");
    EXPECT_EQ(layer("Card2").pose.y, 6);

    EXPECT_EQ(layer("Row", 1).name, "btn2");
    // The second button stands one step on: 90 + 150.
    EXPECT_EQ(layer("Row", 1).pose.x, 240);
    // Equal parameters must lead to one shared clip, not to a copy for each button.
    EXPECT_EQ(layer("Row", 0).showings.at(0).index, layer("Row", 1).showings.at(0).index);
}

TEST_F(Clips, ModuleHidesSharedNamesAndPacksOnlyWhatItReaches) {
    write("cast/cast.yaml", R"(
wardrobe: {top: {default: b}}
Sleeve: {slot: top, piece: sleeve}
Girl: {layers: [Sleeve, b]}
Unused: {layers: [eyes.open]})");
    bakeClips(R"(
uses: [Girl]
wardrobe: {top: {plain: b, blank: ~, fancy: a}}
b: {frames: 2})");
    // The module's clip b hides the shared picture b, so the picture is not reached. The sleeve
    // exists for a alone, which the module's wardrobe lists third, hence the single layer from
    // frame 3.
    EXPECT_THAT(pack_.pictures, ElementsAre(Field(&engine::Picture::name, "a.sleeve")));
    EXPECT_EQ(layer("Girl", 1).showings.at(0).kind, engine::Showing::Kind::clip);
    EXPECT_EQ(clip("Sleeve").labels.at(2).name, "fancy");
    ASSERT_EQ(clip("Sleeve").layers.size(), 1u);
    EXPECT_EQ(layer("Sleeve").name, "objMC");
    EXPECT_EQ(layer("Sleeve").from, 3);

    EXPECT_FALSE(pack_.clip("Unused"));
    EXPECT_TRUE(bake(folders_, "m", Reach::all).clip("Unused"));
}

TEST_F(Clips, StripLaysOutButtonsWithTheirHues) {
    bakeClips(R"(
Button: {params: {item: ~, hue: 0}, layers: [{show: $item, hue: $hue}]}
Strip: {strip: [a, {top2: b}], with: {button: Button, hues: true}})");
    const engine::Layer& last = clip("Strip").layers.back();
    EXPECT_EQ(last.name, "top2_3");
    // The last button starts at 768 and the strip's box ends at 864, one step of 96 further on.
    EXPECT_EQ(last.pose.x, 8 * 96);
    EXPECT_EQ(last.pose.y, 46);
    EXPECT_EQ(layer("Strip", 0).box.right(), 9 * 96);
    // Each button is a filled-in template, so item and hue have to be looked up in the clip that
    // the strip's layer shows.
    const engine::Layer& item = pack_.clips[last.showings.at(0).index].layers.at(0);
    EXPECT_EQ(shown(item), "1:b");
    EXPECT_EQ(item.hue, -116);
}

}  // namespace
}  // namespace baker
