#include "game_test.h"

namespace {

struct Camera : GameTest {
    Camera() : GameTest({.gpu = true}) {}

    std::optional<engine::Bytes> file() { return player.host().readFile("imggg.png"); }
    const shell::PhotoSlot& slot(int index) {
        return shell().photos.slots(shell::Profession::chef).at(index);
    }
};

TEST_F(Camera, APictureThatCannotBeTakenFlashesButKeepsTheLastOne) {
    run("open ChefDressup\nfinish btnCamera\ntap btnCamera\nwait 30");
    const auto first = file();
    ASSERT_TRUE(first);
    ASSERT_TRUE(slot(0).image);

    player.host().renderer().gles().setContextLost(true);
    run("await btnCamera\ntap btnCamera\nexpect sound SOUND_CAMERA\nexpect cameraEffect\n"
        "expect no savedToGallery\nwait 30");
    player.host().renderer().gles().setContextLost(false);
    EXPECT_EQ(file(), first);
    EXPECT_FALSE(slot(1).image);

    run("await btnCamera\ntap btnCamera\nwait 30");
    EXPECT_TRUE(slot(1).image);
    EXPECT_NE(file(), first);
}

}  // namespace
