/*
 * Checks how clips play and how the packs behind them are stored, searched and refused. The
 * fixture fills a pack with two small clips; a test may add more, builds a clip, moves time on by
 * frames or single steps, and compares a log or the clip's state with exact values. The first
 * tests cover jumps, the order of callbacks, children and drawing, the later ones encoding, lookup
 * by path, layer names and the limits that decode keeps. Many count on Inner being clip 0 and
 * Outer clip 1, so further clips go on the end.
 */
#include <array>
#include <limits>

#include "bench.h"
#include "engine/family.h"

namespace engine {
namespace {

using testing::ElementsAre;

// An Ogg stream of one page, as long as its header says: all that a pack checks of its sounds.
Bytes oggOf(int64_t samples) {
    // The page's signature, version 0, and the flag that marks the last page of a stream.
    Bytes page = {'O', 'g', 'g', 'S', 0, 4};
    // The sample count as eight bytes, lowest first: 3201 is 0x0C81, so it is stored as 81 0C and
    // six zeros.
    for (int byte = 0; byte < 8; ++byte) page.push_back(static_cast<uint8_t>(samples >> 8 * byte));
    // Leaves the serial number, page number and checksum at zero; the segment count follows at
    // byte 26.
    page.resize(26);
    page.insert(page.end(), {1, 3, 7, 7, 7});  // one segment, of three bytes
    return page;
}

struct Clips : Bench {
    Clips() {
        // Clip 0. It has no stops, so it loops every four frames, even while the Outer around it
        // stands still.
        pack.clips.push_back({.name = "Inner", .frames = 4});
        // Clip 1, which stands on frame 1 until it is sent elsewhere. Its two layers overlap only
        // on frames 4 to 7, so a test can pick a frame with either, both, or, on 1 to 3, just kid.
        // The x track has eleven values for ten frames, and the 5 after them marks frame 5 as a
        // cut, where x leaps from 90 to 500.
        pack.clips.push_back({
            .name = "Outer",
            .frames = 10,
            .labels = {{"start", 2}, {"late", 6}},
            .stops = {1},
            .layers =
                {
                    {.name = "back", .from = 4, .to = 10},
                    {
                        .name = "kid",
                        .from = 1,
                        .to = 7,
                        .tracks =
                            {{Property::x, {0, 30, 60, 90, 500, 500, 500, 500, 500, 500, 0}, {5}}},
                        .showings = {{.kind = Showing::Kind::clip, .index = 0}},
                    },
                },
        });
    }
};

TEST_F(Clips, ReachesFrameNAfterNMinusTwoFramesAndLoopsInSix) {
    Clip clip(assets, "Outer");
    std::vector<int64_t> times;
    // Frame 8 sends the clip back to frame 2, so each round takes 8 - 2 = 6 frames, with none lost
    // or gained by the jump.
    clip.at(8, [&] {
        times.push_back(stage.frames());
        clip.gotoAndPlay("start");
    });
    clip.gotoAndPlay(2);
    frames(18);
    EXPECT_THAT(times, ElementsAre(6, 12, 18));
}

TEST_F(Clips, AdvanceThenHandlersThenActionsUnlessTheClipHasJumped) {
    Clip clip(assets, "Outer");
    clip.at(3, note("action 3"));
    clip.at(4, note("action 4"));
    clip.at(9, note("action 9"));
    clip.onFrame([&] {
        log.push_back("handler " + std::to_string(clip.currentFrame()));
        // Jumps away before the actions of frame 4 have had their turn. Action 4 is therefore
        // dropped and action 9 runs at once in the same frame, without another call of the
        // handler.
        if (clip.currentFrame() == 4) clip.gotoAndStop(9);
    });
    clip.gotoAndPlay(2);
    frames(2);
    EXPECT_THAT(log, ElementsAre("handler 3", "action 3", "handler 4", "action 9"));
}

TEST_F(Clips, OnlyARestartRunsTheFrameAlreadyShownAndAWrapStopsOnFrameOne) {
    Clip clip(assets, "Outer");
    clip.at(2, note("two"));
    // The move from frame 1 to 2 runs the action. The gotoAndPlay after it finds frame 2 already
    // shown, so it only sets the clip playing.
    clip.gotoAndStop(2);
    clip.gotoAndPlay(2);
    EXPECT_EQ(log.size(), 1u);
    clip.restart(2);
    EXPECT_EQ(log.size(), 2u);
    // More than enough: nine frames lead from 2 through 10 round to 1, where the stop holds.
    // Without it, twenty frames would end on frame 2 again.
    frames(20);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(Clips, ChildrenKeepTheirIdentityAndOrderWhileOnTheTimeline) {
    Clip clip(assets, "Outer");
    // A Ref turns false once its node is gone, which tells a kid that stayed from a new one under
    // the same name.
    const Ref<Node> kid = clip.child("kid");
    clip.gotoAndStop(7);
    EXPECT_EQ(clip.currentLabel(), "late");
    EXPECT_EQ(clip.find("kid"), kid.get());
    // Back joined later, on frame 4, yet sits below kid: the order of the layers decides, not the
    // order of arrival.
    EXPECT_LT(clip.child("back").index(), kid->index());

    // Kid's last frame is 7, so this ends it. Going back to frame 1 below makes a new kid, and the
    // old Ref stays false.
    clip.gotoAndStop(8);
    EXPECT_FALSE(kid);
    clip.gotoAndStop(1);
    EXPECT_TRUE(clip.find("kid"));
    EXPECT_FALSE(clip.find("back"));
    EXPECT_THROW(clip.gotoAndStop("misspelt"), std::logic_error);
}

TEST_F(Clips, AWatcherHearsOnlyTheClipsInsideIt) {
    Clip clip(assets, "Outer");
    clip.at("Inner", 3, note("inner"));
    // Outer stands still on frame 1 meanwhile; Inner makes one full loop and passes frame 3 once.
    frames(4);
    EXPECT_EQ(log.size(), 1u);
    // Keeps the detached node alive, so that the silence afterwards comes from its having left the
    // clip and not from its end. Eight frames are time for two more loops.
    const auto taken = clip.child("kid").detach();
    frames(8);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Clips, DrawingInterpolatesBetweenFramesButNotIntoACut) {
    const Picture dot{.bounds = {0, 0, 5, 5}};
    Clip clip(assets, "Outer");
    clip.child("kid").picture = &dot;
    const auto drawnX = [&] { return std::get<draw::Sprite>(clip.drawing().at(0)).matrix.tx; };
    clip.gotoAndPlay(2);
    // One step is a third of a frame, so x is drawn a third of the way from 30 to 60, at 40, while
    // the node's own x stays at 30.
    steps(1);
    EXPECT_FLOAT_EQ(drawnX(), 40);
    EXPECT_EQ(clip.child("kid").x, 30);
    // Eight steps in all: two frames, to frame 4, and two thirds of the next. Blending into the
    // cut would draw x at 90 + 410 * 2/3, about 363; it has to stay at 90.
    steps(7);
    EXPECT_FLOAT_EQ(drawnX(), 90);
}

TEST_F(Clips, AHandlerMayRemoveItsOwnScreenAndAllOfItEnds) {
    Clip& screen = stage.root().add<Clip>(assets, "Outer");
    screen.gotoAndPlay(2);
    screen.at(3, note("action"));
    screen.tween({.x = 9}, 0.1f).then(note("tween"));
    screen.after(0.1f, note("timer"));
    // Runs on the first frame, ahead of the second handler and of the action on frame 3. Removing
    // the screen must cancel both, along with the tween and the timer.
    screen.onFrame([&] {
        screen.remove();
        // Still reads the screen and its child after the removal, so both have to live until the
        // handler returns. The reference must not be used once the frames below have run.
        log.push_back(screen.child("kid").name);
    });
    screen.onFrame(note("second handler"));
    frames(10);
    EXPECT_THAT(log, ElementsAre("kid"));
}

TEST_F(Clips, APackSurvivesTheRoundTripAndNoDamage) {
    const Bytes bytes = pack.encode();
    ASSERT_TRUE(Pack::decode(bytes));
    // Encoding again must give the very same bytes, so nothing is lost or reordered on the way.
    EXPECT_EQ(Pack::decode(bytes)->encode(), bytes);
    for (size_t i = 0; i < bytes.size(); ++i) {
        Bytes flipped = bytes;
        // Flips one bit in each byte in turn, and a different one from byte to byte: bit 0 in byte
        // 0, bit 2 in byte 10.
        flipped[i] ^= 1 << i % 8;
        EXPECT_FALSE(Pack::decode(flipped)) << i;
        // Each shorter beginning of the pack, from no bytes at all to all but the last.
        EXPECT_FALSE(Pack::decode(std::span(bytes).first(i))) << i;
    }
}

TEST_F(Clips, AChildIsFoundInTheTimelineByItsPathAsInTheBuiltClip) {
    // Becomes clip 2. Its layer "frame" is a group, so paths leave it out: "held" is found
    // directly.
    pack.clips.push_back(
        {.name = "Framed",
         .layers = {{.name = "frame",
                     .layers = {{.name = "held",
                                 .showings = {{.kind = Showing::Kind::clip, .index = 1}}}}}}});
    // Taken after the push, and no longer used once the next clip is added; the later references
    // here keep to the same rule.
    const Timeline& framed = pack.clips.back();
    EXPECT_EQ(&assets.timeline(framed, "held"), &pack.clips[1]);  // in its group
    EXPECT_EQ(&assets.timeline(framed, "held.kid"), &pack.clips[0]);
    EXPECT_EQ(Clip(assets, framed).clip("held.kid").symbol(), "Inner");
    // A namesake inside the clip held does not answer for a child of the clip's own.
    for (const char* child : {"frame", "back", "missing", "kid"}) {
        EXPECT_THROW(assets.timeline(framed, child), std::logic_error) << child;
    }

    // Layers that come late, or show a clip only later, and sent to a frame where more is there.
    pack.clips.push_back(
        {.name = "Later",
         .frames = 4,
         .layers = {
             {.name = "late",
              .from = 3,
              .to = 4,
              .showings = {{.kind = Showing::Kind::clip, .index = 1}}},
             {.name = "swap",
              .to = 4,
              .showings = {
                  {.frame = 1},
                  {.frame = 3, .kind = Showing::Kind::clip, .index = 1, .startFrame = 8}}}}});
    const Timeline& later = pack.clips.back();
    // What the timeline shows under each path on frames 1 to 4, and what the built clip finds
    // there: only a path that names the clip that a child is in finds it in the timeline.
    const struct {
        // Each array holds one name per frame, with an empty string where nothing is to be found.
        // "swap" shows Outer from its frame 8 on, and kid ends on frame 7, which is why "swap.kid"
        // stays empty throughout.
        const char* child;
        std::array<const char*, 4> shown, built;
    } cases[] = {
        {"late", {"", "", "Outer", "Outer"}, {"", "", "Outer", "Outer"}},
        {"swap", {"", "", "Outer", "Outer"}, {"", "", "Outer", "Outer"}},
        {"late.kid", {"", "", "Inner", "Inner"}, {"", "", "Inner", "Inner"}},
        {"kid", {"", "", "", ""}, {"", "", "Inner", "Inner"}},  // a namesake inside `late`
        {"swap.kid", {"", "", "", ""}, {"", "", "", ""}},       // past the end of its `kid`
        {"back", {"", "", "", ""}, {"", "", "", ""}},
        {"swap.back", {"", "", "", ""}, {"", "", "", ""}},  // a group, no clip
        {"late.back", {"", "", "", ""}, {"", "", "", ""}},
    };
    for (int frame = 1; frame <= later.frames; ++frame) {
        // Built anew for each frame, so that no child is left over from an earlier one.
        Clip built(assets, later);
        built.gotoAndStop(frame);
        for (const auto& c : cases) {
            // Stays empty if the lookup throws, which turns a failure into the table's empty
            // string.
            std::string found;
            try {
                found = assets.timeline(later, c.child, frame).name;
            } catch (const std::logic_error&) {
            }
            // Null if the path leads to no clip; the check below turns that into an empty string
            // too.
            const Clip* clip = built.findClip(c.child);
            EXPECT_EQ(found, c.shown[frame - 1]) << c.child << " on frame " << frame;
            EXPECT_EQ(clip ? clip->symbol() : "", c.built[frame - 1])
                << c.child << " on frame " << frame;
        }
    }
    EXPECT_THROW(assets.timeline(later, "swap"), std::logic_error);  // nothing there yet
    // The number is the frame of Later to look at; left out, as above, it is the first, where
    // "swap" shows nothing.
    EXPECT_EQ(&assets.timeline(later, "swap", 3), &pack.clips[1]);
    EXPECT_EQ(&assets.timeline(later, "late.kid", 4), &pack.clips[0]);
    EXPECT_THROW(assets.timeline(later, "swap.kid", 4), std::logic_error);  // sent past its end
    // Unless code sends the clip that holds it back first.
    EXPECT_EQ(&assets.timeline(later, "swap.kid", 4, {"start"}), &pack.clips[0]);
    EXPECT_THROW(assets.timeline(later, "swap.kid", 4, {"nowhere"}), std::logic_error);
    // A clip on the way is sent too: the holder's holder on the frame that shows it.
    const int laterIndex = static_cast<int>(pack.clips.size()) - 1;
    pack.clips.push_back(
        {.name = "Deeper",
         .layers = {
             {.name = "later", .showings = {{.kind = Showing::Kind::clip, .index = laterIndex}}}}});
    const Timeline& deeper = pack.clips.back();
    // One entry for each clip on the way, outermost first: Later goes to frame 4, where "swap"
    // shows Outer, and Outer goes to "start", where kid is.
    EXPECT_EQ(&assets.timeline(deeper, "later.swap.kid", 1, {4, "start"}), &pack.clips[0]);
    // Leaving either entry out fails for its own reason: with only the 4, Outer begins on frame 8,
    // past kid; with only "start", Later stays on frame 1, where "swap" shows nothing.
    for (const SentTo& sentTo : {SentTo{}, {4}, {{}, "start"}, {4, "nowhere"}}) {
        EXPECT_THROW(assets.timeline(deeper, "later.swap.kid", 1, sentTo), std::logic_error)
            << sentTo[1].number;
    }
}

TEST_F(Clips, AFamilyFailsOnALayerThatStartsAlikeAnywhereInside) {
    static constexpr std::string_view kWords[] = {"ki", "ba"}, kServed[] = {"kid", "back"};
    static constexpr Family kKids{.word = "kid", .count = 0, .others = kServed, .words = kWords};
    const Need family = kKids.only("Outer");
    EXPECT_NO_THROW(lookFor(assets, {family}));
    // In a group of the clip that "kid" shows.
    Layer& inner = pack.clips[0].layers.emplace_back(Layer{.layers = {{.name = "other"}}});
    // A layer named "other" begins with neither "ki" nor "ba", so it is no concern of the family.
    EXPECT_NO_THROW(lookFor(assets, {family}));
    // Now it begins with "ki" but is not among the served names. The error names Outer, where the
    // search began, although the layer lies inside Inner.
    inner.layers[0].name = "kid2";
    EXPECT_THROW(
        try { lookFor(assets, {family}); } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(),
                         "Outer has a layer kid2 that is none of the names that its code serves");
            // Thrown on, so that the macro around it still sees the exception after the text has
            // been compared.
            throw;
        },
        std::logic_error);
    // Only inside its own clip: Outer's back is none of Inner's.
    static constexpr Family kBacks{.word = "back", .count = 0};
    EXPECT_NO_THROW(lookFor(assets, {kBacks.only("Inner")}));
}

// Every index, count and size is checked against what it points into or sizes.
TEST_F(Clips, APackThatPointsOrReachesTooFarIsNoPack) {
    // Sixteen pixels of four bytes each, 64 in all.
    const Image dot{4, 4, Bytes(64, 255)};
    pack.pictures.push_back({.name = "dot",
                             .bounds = {-2, -2, 4, 4},
                             .width = 4,
                             .height = 4,
                             .tiles = {{0, 0, encodePng(dot)}},
                             .hitMask = {15}});
    // Each loudness value stands for 1600 samples, so three of them fit 3201 to 4800. The rows
    // below try 3200 and 4801, one beyond either end.
    pack.sounds.push_back({.name = "LINE",
                           .speaker = "vinka",
                           .samples = 3201,
                           .loudness = {1, 2, 3},
                           .ogg = oggOf(3201)});
    Layer& kid = pack.clips[1].layers[1];
    kid.talk = {"vinka", {0}};
    kid.sways = {{Property::alpha, 0.1f, 20}};
    pack.clips[1].layers[0].showings = {{.frame = 4, .kind = Showing::Kind::picture}};
    // The pack must be valid before it is spoiled, or the refusals below would prove nothing.
    ASSERT_TRUE(Pack::decode(pack.encode()));

    // Clips that each show the one before, in a chain or two at a time.
    const auto chain = [](Pack& pack, int length, int width) {
        for (int link = 0; link < length; ++link) {
            Timeline& clip =
                pack.clips.emplace_back(Timeline{.name = "Link" + std::to_string(link)});
            // The clip just before the new one, which for the first link is Outer. With a width of
            // 2, each link doubles the number of copies beneath it: twenty links build 2 + 4 + ...
            // + 2^20 nodes, about 2.1 million, from a very small pack.
            const int shown = static_cast<int>(pack.clips.size()) - 2;
            clip.layers.assign(width,
                               {.showings = {{.kind = Showing::Kind::clip, .index = shown}}});
        }
    };
    const auto picture = [](Pack& pack) -> Picture& { return pack.pictures[0]; };
    const auto outer = [](Pack& pack) -> Timeline& { return pack.clips[1]; };
    const auto kidOf = [](Pack& pack) -> Layer& { return pack.clips[1].layers[1]; };
    // Changes the count and the Ogg together, so that these rows are not refused merely because
    // the two disagree.
    const auto lasting = [](Pack& pack, int samples) {
        pack.sounds[0].samples = samples;
        pack.sounds[0].ogg = oggOf(samples);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A row makes one kind of damage to a copy of the valid pack, and its text names that row when
    // it fails.
    const struct {
        const char* kind;
        std::function<void(Pack&)> spoil;
    } rows[] = {
        {"a picture past the end", [&](Pack& p) { outer(p).layers[0].showings[0].index = 1; }},
        {"a clip past the end", [&](Pack& p) { kidOf(p).showings[0].index = 2; }},
        {"a clip that shows itself", [&](Pack& p) { kidOf(p).showings[0].index = 1; }},
        {"a clip that shows a later one",
         [&](Pack& p) {
             // Outer already shows clip 0 through kid, so this closes a ring that could never be
             // built to its end.
             p.clips[0].layers = {{.showings = {{.kind = Showing::Kind::clip, .index = 1}}}};
         }},
        {"a start past the shown clip's end",
         [&](Pack& p) { kidOf(p).showings[0].startFrame = 5; }},
        {"a showing past the clip's end", [&](Pack& p) { kidOf(p).showings[0].frame = 11; }},
        {"showings out of order",
         [&](Pack& p) { kidOf(p).showings.insert(kidOf(p).showings.begin(), {.frame = 3}); }},
        {"a showing of no kind", [&](Pack& p) { kidOf(p).showings[0].kind = Showing::Kind{3}; }},
        {"showings and layers both", [&](Pack& p) { kidOf(p).layers = {{}}; }},
        {"a track of no property", [&](Pack& p) { kidOf(p).tracks[0].property = Property{6}; }},
        {"a sway of no property", [&](Pack& p) { kidOf(p).sways[0].property = Property{200}; }},
        {"a track a value short", [&](Pack& p) { kidOf(p).tracks[0].values.pop_back(); }},
        {"a track a value long", [&](Pack& p) { kidOf(p).tracks[0].values.push_back(0); }},
        {"a layer from frame 0", [&](Pack& p) { kidOf(p).from = 0; }},
        {"a layer to past the end", [&](Pack& p) { kidOf(p).to = 11; }},
        {"a mouth past the end",
         [&](Pack& p) {
             // The first mouth is valid and only the second is not, so checking just the first
             // would let this through.
             kidOf(p).talk.mouths = {0, 1};
         }},
        {"a mouth before the start", [&](Pack& p) { kidOf(p).talk.mouths = {-1}; }},
        {"a clip of no frames", [&](Pack& p) { p.clips[0].frames = 0; }},
        {"a label past the end", [&](Pack& p) { outer(p).labels[1].frame = 11; }},
        {"a label on frame 0", [&](Pack& p) { outer(p).labels[0].frame = 0; }},
        {"labels out of order", [&](Pack& p) { outer(p).labels[0].frame = 7; }},
        {"a stop past the end", [&](Pack& p) { outer(p).stops = {11}; }},
        {"a picture 0 wide", [&](Pack& p) { picture(p).width = 0; }},
        {"a picture 0 high", [&](Pack& p) { picture(p).height = 0; }},
        {"a picture -1 wide", [&](Pack& p) { picture(p).width = -1; }},
        {"a picture 100000 by 100000",
         [&](Pack& p) { picture(p).width = picture(p).height = 100000; }},
        {"a tile before its picture", [&](Pack& p) { picture(p).tiles[0].x = -1; }},
        {"a tile across its picture's edge", [&](Pack& p) { picture(p).tiles[0].y = 1; }},
        {"a tile that is no picture", [&](Pack& p) { picture(p).tiles[0].png.resize(12); }},
        {"a hit mask too short", [&](Pack& p) { picture(p).hitMask.clear(); }},
        {"a hit mask too long", [&](Pack& p) { picture(p).hitMask.push_back(0); }},
        {"bounds of no size", [&](Pack& p) { picture(p).bounds.width = -4; }},
        {"bounds far away", [&](Pack& p) { picture(p).bounds.x = 3e6f; }},
        {"bounds that are no number", [&](Pack& p) { picture(p).bounds.height = nan; }},
        {"a pose that is no number", [&](Pack& p) { kidOf(p).pose.rotation = nan; }},
        {"a pose far away", [&](Pack& p) { kidOf(p).pose.y = -2e6f; }},
        {"a pose scaled 1e20 times", [&](Pack& p) { kidOf(p).pose.scaleX = 1e20f; }},
        {"a pose turned a million degrees", [&](Pack& p) { kidOf(p).pose.rotation = 1e6f; }},
        {"a pose of opacity -1000", [&](Pack& p) { kidOf(p).pose.alpha = -1000; }},
        {"a track far away", [&](Pack& p) { kidOf(p).tracks[0].values[3] = 3e6f; }},
        {"a sway too wide", [&](Pack& p) { kidOf(p).sways[0].amplitude = 1e9f; }},
        {"a track that is no number",
         [&](Pack& p) { kidOf(p).tracks[0].values[3] = std::numeric_limits<float>::infinity(); }},
        {"fewer samples than loudness", [&](Pack& p) { lasting(p, 3200); }},
        {"more samples than loudness", [&](Pack& p) { lasting(p, 4801); }},
        {"a sound of no samples", [&](Pack& p) { lasting(p, -1); }},
        {"more samples than its Ogg holds", [&](Pack& p) { p.sounds[0].samples = 4800; }},
        {"an Ogg cut inside its last page", [&](Pack& p) { p.sounds[0].ogg.pop_back(); }},
        {"an Ogg with more after its last page", [&](Pack& p) { p.sounds[0].ogg.push_back(0); }},
        {"an Ogg that is no Ogg", [&](Pack& p) { p.sounds[0].ogg[0] = 'X'; }},
        {"a sound at no volume", [&](Pack& p) { p.sounds[0].factor = 0; }},
        {"a sound too loud", [&](Pack& p) { p.sounds[0].factor = 17; }},
        {"a recording trimmed too loud", [&](Pack& p) { p.sounds[0].trim = 1e30f; }},
        {"a picture 4097 wide", [&](Pack& p) { picture(p).width = 4097; }},
        {"pictures of more than 64 Mpx in all",
         [&](Pack& p) {
             Picture large = picture(p);
             large.width = large.height = Picture::kLongestSide;
             large.tiles.clear();
             // Each of the four is within the limit for a single picture, as the pack at the caps
             // shows with three of them. Only the sum is too large.
             p.pictures.insert(p.pictures.end(), 4, large);
         }},
        {"clips nested one past the cap", [&](Pack& p) { chain(p, 64, 1); }},
        {"clips nested 300 deep", [&](Pack& p) { chain(p, 300, 1); }},
        {"layers nested 300 deep",
         [&](Pack& p) {
             Layer nest;
             // Wraps the nest in one more group each time round. All this depth lies within a
             // single clip, so counting how deep clips show one another would not catch it.
             for (int level = 0; level < 300; ++level) nest = {.layers = {std::move(nest)}};
             p.clips[0].layers = {std::move(nest)};
         }},
        {"clips that would build two million nodes", [&](Pack& p) { chain(p, 20, 2); }},
    };
    for (const auto& row : rows) {
        // A fresh copy for each row, so that damage never adds up. It is encoded whole, which
        // means that decode has to refuse what the pack says and not bytes broken on the way.
        Pack spoiled = pack;
        row.spoil(spoiled);
        EXPECT_FALSE(Pack::decode(spoiled.encode())) << row.kind;
    }
    Pack atTheCaps = pack;  // real packs are a few times below each
    // One link fewer than the chain refused above. With Outer and Inner beneath it, that makes 65
    // clips one inside the other.
    chain(atTheCaps, 63, 1);
    atTheCaps.pictures.insert(atTheCaps.pictures.end(), 3, atTheCaps.pictures[0]);
    // Starts at 1, so the first picture stays small. The three large ones keep its one-byte hit
    // mask and its small tile, so neither has to grow with the width and height.
    for (int side = 1; side < 4; ++side) {
        atTheCaps.pictures[side].width = atTheCaps.pictures[side].height = Picture::kLongestSide;
    }
    // Exactly at the limit; a factor of 17 is refused above.
    atTheCaps.sounds[0].factor = atTheCaps.sounds[0].trim = 16;
    // Large values of either sign that still have to pass, a million among them, where the rows
    // above fail at -2e6 and 3e6.
    atTheCaps.clips[1].layers[1].pose = {-1e6f, 1e6f, 36000, -100, 100, 100};
    EXPECT_TRUE(Pack::decode(atTheCaps.encode()));
}

}  // namespace
}  // namespace engine
