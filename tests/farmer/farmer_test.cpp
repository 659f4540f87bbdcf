/*
 * Drives the farmer game through its dress-up, farm and planting screens with short scripts of
 * taps, waits and expectations. The fixture opens the game, and its helpers jump to a later stage
 * by calling the game's own methods, so that a test need not play through what comes before.
 * Scores, photos and sounds are then read from the shell, the game object and the player.
 */
#include "game_test.h"
#include "professions/farmer/farm/step2.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {
namespace {

struct Farmer : GameTest {
    Farmer() { run("open FarmerDressup"); }

    // Looked up at each call, as opening the game again may load another object. The cast throws
    // if what is loaded is not this game.
    FarmerDressup& root() { return dynamic_cast<FarmerDressup&>(*shell().loadedObject()); }
    bool hasPhoto(int slot) {
        return shell().photos.slots(shell::Profession::farmer)[slot].image != nullptr;
    }

    void reachTheDressUp() {
        root().startLevel();
        run("await dress1");
    }
    // Each tap on btnN turns to the next kind of clothing, and its first item must appear before
    // the next tap. The hand items come last, after six taps.
    void reachTheHandItems() {
        reachTheDressUp();
        for (const char* first : {"top1", "bottom1", "shoes1", "hair1", "cap1", "lhs1"})
            run(std::string("tap btnN\nawait ") + first);
    }
    void reachTheFarm() {
        root().createStep3();
        run("await showel");
    }
};

TEST_F(Farmer, LeftInTheMudSheKeepsKnockingAndAsksToChange) {
    run(R"(await bubbleV frame>2
           expect no touchable DressIcon
           tap vinka
           await DressIcon
           await sound SOUND_VINKA_TENSE
           await sound SOUND_KNOCK
           await sound SOUND_NEEDTOCHANGE)");
}

TEST_F(Farmer, EveryPickButADressScoresAndTheScoreOutlastsTheVisit) {
    reachTheDressUp();
    run("tap dress1\ntap btnRandom\ntap btnReset");
    EXPECT_EQ(root().gameScore(), 0u);
    // The dress, the random pick and the reset have left the score at 0, so the 200 comes from the
    // two tops alone. It is read after the game is opened again, which must not clear it.
    run("tap btnN\nawait top1\ntap top1\ntap top1_1\nopen FarmerDressup");
    EXPECT_EQ(root().gameScore(), 200u);
}

TEST_F(Farmer, SixHandItemsCallSixDifferentPets) {
    reachTheHandItems();
    // Sounds are counted from here, so none heard on the way to the hand items can stand in for a
    // pet. Others may play among the six.
    const int64_t start = player.frame();
    for (int pick = 0; pick < 6; ++pick) run("tap lhs1\nwait 60");
    EXPECT_THAT(soundsSince(start),
                testing::IsSupersetOf({"SOUND_DOG_1", "SOUND_DUCK", "SOUND_HEN", "SOUND_GOOSE",
                                       "SOUND_CAT", "SOUND_DOG_2"}));
}

// A visit that is cut short leaves the shared count of passes above the red dog's two.
TEST_F(Farmer, NoPetCallsForEverAfterInterruptedVisits) {
    reachTheHandItems();
    // Twelve visits in one game, cut short after 10, 15 and so on up to 65, so that what one
    // leaves behind meets the next at another point. After each the barking must end.
    for (int pause = 10; pause < 70; pause += 5) {
        run("tap lhs2\nwait " + std::to_string(pause) + "\ntap btnRandom\nwait 300");
        run("await no RedDogBarks");
    }
}

TEST_F(Farmer, BothCamerasFillTheGallery) {
    reachTheDressUp();
    run("await btnCamera\ntap btnCamera\nawait no cameraEffect");
    EXPECT_TRUE(hasPhoto(0));
    // The second slot must still be empty here, or the check after the farm's camera would prove
    // nothing.
    EXPECT_FALSE(hasPhoto(1));
    reachTheFarm();
    run("await btnCamera\ntap btnCamera\nawait no cameraEffect\nexpect touchable btnNext");
    EXPECT_TRUE(hasPhoto(1));
}

TEST_F(Farmer, AToolIsPutDownOnlyOnThePlotAndTheNextOneClearsIt) {
    reachTheFarm();
    // The first two taps miss the plot: the tool stays in hand, hidden from its place, and makes
    // no click. The tap at 318 580 puts it to work. Taking the rake blanks the plot again, and
    // while the rake works the spade cannot be taken.
    run(R"(tap showel
           tap 100 200
           tap 434 48
           expect showel visible=0
           expect no sound SOUND_CLICK
           tap 318 580
           await label plantArea end
           wait 1
           tap rake_tool
           expect plantArea label=blank
           tap 318 580
           wait 2
           expect no touchable spade_tool
           await sound SOUND_DIG_3
           await rake_tool
           expect touchable spade_tool)");
}

TEST_F(Farmer, ThePigTheRabbitTheCrowAndTheButterflyAnswerATouch) {
    reachTheFarm();
    run(R"(tap rhsMC
           await sound SOUND_FRUIT_DROP
           await sound SOUND_PIG_RUNNING
           await pig frame=1
           tap carrot2
           await sound SOUND_RABBIT_EATING_CARROT
           await butterfly frame=8
           tap butterfly
           await clip VinkaLookAtButterfly_Farmer)");
    // The crow may not have come yet, so this waits up to five times 404, or 2020 in all, and
    // stops once it is there. It must then still sit after another 60 before the scarecrow is
    // touched.
    for (int tries = 0; tries < 5 && !player.find("crow2"); ++tries) run("wait 404");
    run(R"(await label crow2 sit
           wait 60
           expect crow2 label=sit
           tap scareMC
           expect clip VinkaLookAtScareCrowLaugh_Farmer)");
}

TEST_F(Farmer, ThePanelCoversTheFarmPoursAudiblyAndClosesOnBack) {
    reachTheFarm();
    run(R"(tap btnInfo
           wait 2
           expect no touchable showel
           tap btnNextInfo
           tap btnNextInfo
           await sound SOUND_WATERING_CAN_TITLE
           tap hitMC
           await sound SOUND_WATERING
           wait 10)");
    // A volume above 0 shows that the pouring is heard, not merely started. A sound that is not
    // playing has volume -1, which is how the check after the panel closes knows that its speech
    // was cut off.
    EXPECT_GT(volumeOf("SOUND_WATERING"), 0);
    run("tap btnPlay\nexpect sound SOUND_WATERING_CAN_INFO\nback\nwait 2\nexpect no infoScreen");
    EXPECT_EQ(volumeOf("SOUND_WATERING_CAN_INFO"), -1);
    run("expect touchable showel");
}

TEST_F(Farmer, ThePlantingScreenLeadsFromTheShovelToTheFarm) {
    // Opens the planting screen directly and keeps a reference to it, which is good only while
    // that screen is up: its last use is before the farm replaces it.
    auto& planting = root().changeScreen<Step2_Farmer>({}, root());
    run("wait 60\nexpect no touchable seed\ntap showel\ntap 318 580\nexpect plant label=dig");
    // Called by hand in place of waiting for the digging to end, as are the two calls like it
    // below. Each comes after its label is seen on the plant, and lets the next tool be taken:
    // before the digging, the seed cannot be touched.
    planting.digDone();
    run("tap seed\ntap 318 580\nexpect plant label=seed");
    planting.seedDone();
    run("tap waterCan\ntap 318 580\nexpect plant label=water");
    planting.laughVinka();
    run("await hand frame=6\ntap hit1\ntap 118 450\nawait screen Step3_Farmer");
}

}  // namespace
}  // namespace farmer
