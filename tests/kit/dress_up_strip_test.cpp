/*
 * Throws, drags and taps the strip of clothes in each of the six dress-ups, to check that it rests
 * at its ends and still picks. The fixture plays a dress-up's script until its strip is there; the
 * tests then place or drag the strip and compare its x with 0 and rightEnd(), or the outfit before
 * and after a tap.
 */
#include <deque>

#include "game_test.h"
#include "kit/dress_up_screen.h"

namespace kit {
namespace {

// Each dress-up, reached the way a child reaches it.
struct DressUp {
    const char* name;
    const char* way;
};
// Found by GoogleTest through the namespace of DressUp, so it must stay beside it; failures then
// print the name.
void PrintTo(const DressUp& dressUp, std::ostream* out) {
    *out << dressUp.name;
}

const DressUp kDressUps[] = {
    {"police", "open Police_Plumdash"},
    {"farmer",
     "open FarmerDressup\nawait bubbleV frame>2\ntap vinka\nawait DressIcon\ntap DressIcon"},
    {"chef", "open ChefDressup\nawait door\ntap door\nawait vinkaHit\ntap vinkaHit"},
    {"doctor",
     "open DoctorDressup\nawait vinkaHit\ntap vinkaHit\nawait dollHit\ntap dollHit\nawait Icon\n"
     "tap Icon"},
    {"artist",
     "open ArtistDressup\nwait 20\ntap 80 640\ntap 400 636\ntap 240 400\n"
     "await clip VinkaTense_Intro1_Artist\ntap 80 640\ntap 400 636\ntap 240 400\nawait hitIcon\n"
     "tap hitIcon\nawait label bubbleV end\ntap canvas\nawait dressupIcon\ntap dressupIcon"},
    {"architect", "open Vivadara_Plumdash\nawait doorMC\ntap doorMC"},
};

struct Strips : GameTest, testing::WithParamInterface<DressUp> {
    Strips() { run(std::string(GetParam().way) + "\nawait dress1"); }

    engine::Node& strip() { return player.node("mc2"); }
    // The x at which the strip's right edge meets the stage's: one reaching 700 units past the
    // stage gives -700. A shorter strip gives 0, and both ends are the same place.
    float rightEnd() { return std::min(0.f, engine::kStage.width - strip().bounds().right()); }
    DressUpScreen& screen() {
        // Throws if the loaded object's first child is no DressUpScreen.
        return dynamic_cast<DressUpScreen&>(*shell().loadedObject()->children().at(0));
    }
    std::vector<std::string> worn() {
        std::vector<std::string> labels;
        // Counts on tool being the last slot; one added after it would go unseen.
        for (int slot = 0; slot <= static_cast<int>(Slot::tool); ++slot)
            labels.push_back(screen().outfit[static_cast<Slot>(slot)].label);
        return labels;
    }
    // Until it has moved by less than half a unit over the last half second.
    void awaitStill() {
        constexpr size_t kHalfASecond = 11;  // places, a frame apart
        std::deque<float> places;
        player.waitUntil(
            [&] {
                places.push_back(strip().x);
                if (places.size() > kHalfASecond) places.pop_front();
                // Eleven places span ten frames; with fewer noted, the strip is not yet taken as
                // still.
                return places.size() == kHalfASecond &&
                       std::abs(places.front() - places.back()) < 0.5f;
            },
            "a still strip");
    }
};

TEST_P(Strips, AQuickFlingPastEitherEndRestsAtThatEnd) {
    // The first strip is long, and the last of the ring short in most dress-ups.
    for (const char* turn : {"", "tap btnBack\nwait 5\nawait mc2 y=700"}) {
        run(turn);
        SCOPED_TRACE(strip().children().at(0)->asClip()->symbol());
        // Each fling starts a hundred units short of its end, or at the other.
        strip().x = std::max(rightEnd(), -100.f);
        // From -100 the finger's 280 units would take the strip to 180, well past its end at 0.
        run("drag 100 746 380 746 8\nwait 40");
        EXPECT_EQ(strip().x, 0);
        strip().x = std::min(0.f, rightEnd() + 100);
        run("drag 380 746 100 746 8\nwait 40");
        EXPECT_EQ(strip().x, rightEnd());
    }
}

TEST_P(Strips, ATapOnAStripThatLooksStillPicks) {
    // The throw may leave the strip creeping by less than the eye sees; the tap must pick even
    // then, and not merely stop it.
    run("drag 400 746 40 746 10");
    awaitStill();
    const auto before = worn();
    run("tap 240 746");
    EXPECT_NE(worn(), before);
}

TEST_P(Strips, ADragFarPastTheStageRestsAtAnEnd) {
    run("drag 100 746 10000000000 746 2\nwait 40");
    EXPECT_EQ(strip().x, 0);
    run("drag 380 746 -10000000000 746 2\nwait 40");
    EXPECT_EQ(strip().x, rightEnd());
}

// GoogleTest builds test names from these, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryDressUp, Strips, testing::ValuesIn(kDressUps),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kit
