/*
 * Takes pictures with the chef dress-up's camera while the renderer is made to fail, and checks
 * that the photo file and the stored photos stay as they were. Each round fails once and then
 * succeeds once, which shows that the camera recovers. The fixture asks for a real renderer, since
 * the failures are set on it.
 */
#include "game_test.h"

namespace {

struct Camera : GameTest {
    Camera() : GameTest({.gpu = true}) {}

    std::optional<engine::Bytes> file() { return player.host().readFile("imggg.png"); }
    long photos() {
        const auto& slots = shell().photos.slots(shell::Profession::chef);
        return std::count_if(slots.begin(), slots.end(), [](auto& slot) { return slot.image; });
    }
};

// Each way that a picture cannot be taken, set on and off.
struct Failure {
    std::string_view name;
    void (*set)(hosts::OffscreenRenderer&, bool failing);
};

const Failure kFailures[] = {
    {"a lost context", [](auto& renderer, bool lost) { renderer.gles().setContextLost(lost); }},
    {"a capture that throws",
     [](auto& renderer, bool failing) { renderer.capturesThrow = failing; }},
};

TEST_F(Camera, APictureThatCannotBeTakenFlashesButKeepsTheLastOne) {
    // This first good picture gives the failing rounds an earlier file to keep.
    run("open ChefDressup\nfinish btnCamera\ntap btnCamera\nwait 30");
    auto& renderer = player.host().renderer();
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        const auto last = file();
        ASSERT_TRUE(last);
        const long taken = photos();

        failure.set(renderer, true);
        run("await btnCamera\ntap btnCamera\nexpect sound SOUND_CAMERA\nexpect cameraEffect\n"
            "expect no savedToGallery\nwait 30");
        // Lifted before the checks, so the next picture can succeed.
        failure.set(renderer, false);
        EXPECT_EQ(file(), last);
        EXPECT_EQ(photos(), taken);

        run("await btnCamera\ntap btnCamera\nwait 30");
        EXPECT_NE(file(), last);
        EXPECT_EQ(photos(), taken + 1);
    }
}

}  // namespace
