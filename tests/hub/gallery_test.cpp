/*
 * Opens the gallery with the whole game running and checks which photo each holder shows and where
 * its strip of holders comes to rest. Photos are put into the shell's store before the screen is
 * opened again, and pictures are compared by address, so a copy would not pass.
 */
#include "engine/graphics.h"
#include "hub.h"

namespace {

struct Gallery : Hub {
    Gallery() { run("open Gallery\nawait screen KXGallery"); }

    const engine::Image* pictureIn(const std::string& holder) {
        // The cast is unchecked, so the child must be a Bitmap; a holder without one gives null.
        auto* photo = static_cast<engine::Bitmap*>(player.find(holder + ".photo"));
        return photo ? &photo->image() : nullptr;
    }
};

TEST_F(Gallery, ShowsEachPhotoInItsHolderOnEveryVisit) {
    std::vector<std::shared_ptr<engine::Image>> photos(6);
    for (auto& photo : photos) photo = std::make_shared<engine::Image>();
    for (int i = 0; i < 5; ++i) shell().photos.add(shell::Profession::police, {photos[i], 0.39f});
    shell().photos.add(shell::Profession::doctor, {photos[5], 0.4f});
    for (int visit = 0; visit < 2; ++visit) {
        run("open Gallery\nawait screen KXGallery");
        // Of five police photos the last has taken the first one's place, while the fourth stays
        // in the fourth holder.
        EXPECT_EQ(pictureIn("pic1MC_police"), photos[4].get());
        EXPECT_EQ(pictureIn("pic4MC_police"), photos[3].get());
        EXPECT_EQ(pictureIn("pic1MC_doctor"), photos[5].get());
        EXPECT_EQ(pictureIn("pic2MC_doctor"), nullptr);
    }
}

TEST_F(Gallery, TheStripGlidesInAndReachesItsLastHolder) {
    run(R"(await no door
           expect strip x=28
           tap 240 300
           await strip x=0
           drag 440 300 40 300 2
           wait 100
           expect strip x=-2050 y=106)");
    const engine::Rect last = player.node("pic4MC_architect").stageBounds();
    EXPECT_GT(last.x, 0);
    EXPECT_LT(last.right(), engine::kStage.width);
}

TEST_F(Gallery, ADragFarPastTheStageRestsAtAnEnd) {
    // The finger goes further than a 32-bit integer can hold.
    run(R"(await no door
           tap 240 300
           await strip x=0
           drag 440 300 -10000000000 300 2
           wait 100
           expect strip x=-2050
           drag 40 300 10000000000 300 2
           wait 100
           expect strip x=0)");
}

}  // namespace
