/*
 * Drives the artist module through scripted taps and waits and checks what a player would see and
 * hear. The fixture opens the module; a test then either plays on from there or calls a create
 * method on root() to jump straight to a later screen. Script lines run in order against the same
 * player, so a wait or await decides which frame the next expectation sees. Sounds are checked by
 * the frame they started on, measured from a start frame noted before the action.
 */
#include "game_test.h"
#include "professions/artist/artist_dressup.h"

namespace artist {
namespace {

struct Artist : GameTest {
    Artist() { run("open ArtistDressup"); }

    // Looks the loaded object up on each call, so it also works after a script has left the module
    // and opened it again. The cast to a reference throws if another module is loaded at that
    // moment.
    ArtistDressup& root() { return dynamic_cast<ArtistDressup&>(*shell().loadedObject()); }
    std::string pose() { return player.node("vinkaMC").children().at(0)->asClip()->symbol(); }

    // The tool has to be set before createStep3, because the screen's opening reaction already
    // depends on it. The await on hand1 lets the screen settle before a test taps anything.
    void reachTheCanvas(int tool = 3) {
        root().currentTool_Artist = tool;
        root().createStep3();
        run("await hand1 frame=2");
    }
    void paint() { run("tap canvas\nawait sound SOUND_CLAP"); }
};

// The same button is tapped twice. The first tap must bring no doorCloseExit; the tap at 240 400
// comes between, and only after it does the second tap close the door and load the menu.
TEST_F(Artist, HomeClosesTheDoorAndLeadsToTheMenuButNotWhileSomethingIsCarried) {
    run(R"(wait 20
           tap 80 640
           tap 400 636
           tap btnHome
           expect no doorCloseExit
           tap 240 400
           tap btnHome
           expect sound SOUND_DOORCLOSE
           await module Welcome_Plumdash)");
    EXPECT_EQ(volumeOf("SOUND_VIDEOGAME"), -1);
}

// Pins the moment from both sides: 100 frames after the icon sound the pose is still the normal
// one, and a single frame later it is a waiting clip. The prefix match leaves open which of the
// waiting clips comes.
TEST_F(Artist, TheDogBarksTwiceAndTheFirstFidgetComes101FramesAfterTheIcon) {
    root().createIntro2();
    run("await canvas\ntap canvas\nwait 20\nexpect vinkaMC clip=VinkaNormalBrush_Artist");
    run("await label bubbleV end\ntap canvas\nawait sound SOUND_ICONAPPEAR\nwait 100");
    EXPECT_EQ(soundFrames("SOUND_DOG").size(), 2u);
    EXPECT_EQ(pose(), "VinkaNormal2_Intro2_Artist");
    run("wait 1");
    EXPECT_THAT(pose(), testing::StartsWith("VinkaWaiting"));
}

TEST_F(Artist, AnUntouchedDressUpGreetsThenRotatesItsRemindersAndBringsTheCamera) {
    // Taken before the screen is created, so the offsets below count from that call. ElementsAre
    // also forbids repeats within the 700 frames, while Contains lets the knocking sound again at
    // other frames.
    const int64_t start = player.frame();
    root().createDressupScreen();
    run("wait 700");
    EXPECT_THAT(soundFrames("SOUND_HI"), ElementsAre(start + 21));
    EXPECT_THAT(soundFrames("SOUND_KNOCK_KNOCK"), testing::Contains(start + 136));
    EXPECT_THAT(soundFrames("SOUND_HUMMING"), ElementsAre(start + 245));
    EXPECT_THAT(soundFrames("SOUND_PLEASEDRESSMEUP"), ElementsAre(start + 391));
    EXPECT_THAT(soundFrames("SOUND_SHAKING_ARTIST"), ElementsAre(start + 603, start + 611));
}

TEST_F(Artist, TheDressUpLeadsHomeAndToTheMap) {
    root().createDressupScreen();
    run("await dress1\ntap btnHome\nawait module Welcome_Plumdash\nopen ArtistDressup");
    // Going home has unloaded the first module, so the map button needs a second visit with its
    // screen built anew.
    root().createDressupScreen();
    run("await dress1\ntap btnSelection\nawait module Selection_Plumdash");
}

TEST_F(Artist, TheHintHandRestsOnEveryToolInTurnAndAfterAPickPointsAtGo) {
    root().createToolSelection();
    run("await tool1");
    // Maps the origin of the hand's inner clip to the stage and asks whether that point lies
    // within the bounds of the named node.
    const auto points = [this](const std::string& at) {
        const engine::Point fingertip = player.node("hand1.PointingHand").toStage({});
        return player.node(at).stageBounds().contains(fingertip);
    };
    // Seven entries let tools 1 to 6 be their own index. An even share of the 192 frames is 32 for
    // a tool, so asking for 20 leaves 12 for the hand to travel.
    int framesOn[7] = {};
    for (int frame = 0; frame < 192; ++frame, player.wait(1)) {
        for (int tool = 1; tool <= 6; ++tool)
            framesOn[tool] += points("tool" + std::to_string(tool));
    }
    for (int tool = 1; tool <= 6; ++tool) EXPECT_GE(framesOn[tool], 20) << tool;
    for (const char* tool : {"tool3", "tool5"}) {
        run(std::string("tap ") + tool + "\nwait 1");
        EXPECT_TRUE(points("btnGo")) << tool;
    }
}

// Uses tool 4 and not the helper's default of 3, so a bubble that ignored the chosen tool would
// not pass.
TEST_F(Artist, TheBubbleAsksForTheToolThatLiesOnTheSand) {
    reachTheCanvas(4);
    paint();
    run("await bubbleV.tool label=tool4");
}

TEST_F(Artist, EveryToolHasItsReactionAndTheBeachIsHeardOnce) {
    const char* heard[] = {"SOUND_IWILLCREATE", "SOUND_LAUGH",      "SOUND_DOGSNIFF2",
                           "SOUND_DOGSNIFF2",   "SOUND_NICECOLORS", "SOUND_MIXEDCOLORS"};
    for (int tool = 1; tool <= 6; ++tool) {
        // Noted anew for each tool, since the six rounds share one player and soundsSince must not
        // count the beach of an earlier round.
        const int64_t start = player.frame();
        reachTheCanvas(tool);
        run("wait 6");
        EXPECT_THAT(soundsSince(start), testing::Contains(heard[tool - 1])) << tool;
        EXPECT_THAT(soundsSince(start), testing::Contains("SOUND_BEACH").Times(1));
    }
    run("tap btnHome");
    EXPECT_EQ(volumeOf("SOUND_BEACH"), -1);
}

TEST_F(Artist, ALandingPanelLetsNoInputThroughAFlash) {
    reachTheCanvas();
    paint();
    // The tap at 45 126 comes 12 frames after the first press, while cameraEffect is still there,
    // and must be ignored. Once the effect has gone, btnCamera must work again.
    run("await btnCamera\ntap canvas\ntap btnCamera\nwait 12");
    run("tap 45 126\nexpect no sound SOUND_CAMERA\nawait no cameraEffect\ntap btnCamera\nexpect "
        "sound SOUND_CAMERA");
    // Two accepted presses fill the slots up to index 1; a picture from the ignored tap would have
    // reached index 2.
    EXPECT_TRUE(shell().photos.slots(shell::Profession::artist)[1].image);
    EXPECT_FALSE(shell().photos.slots(shell::Profession::artist)[2].image);
}

TEST_F(Artist, TheGullLeavesOnceInEveryVisit) {
    reachTheCanvas();
    // The callback below keeps a reference to this local, so it may only run while the test body
    // does.
    int departures = 0;
    player.stage().root().child("seagull").parent()->asClip()->at("GullLeaves", 2,
                                                                  [&](auto&) { ++departures; });
    for (int visit = 1; visit <= 3; ++visit) {
        player.clip("seagull").gotoAndStop("entry");
        run("wait 80\nexpect seagull label=blank");
        // Both counts run on over the visits: after the third, 3 departures and 6 flamingo sounds
        // are due. A second departure in one visit would break the equality at once.
        EXPECT_EQ(departures, visit);
        EXPECT_EQ(soundFrames("SOUND_FLAMINGO").size(), 2u * visit);
    }
}

TEST_F(Artist, ThePaletteBringsANewPictureAndASwipeChoosesNoCanvas) {
    reachTheCanvas();
    paint();
    // The palette vanishes with the tap on hitMC and comes back after the spoken line; only then
    // is the canvas tapped to bring up the choice. The drag that follows must leave the label at
    // fr_canvas1.
    run(R"(tap plattee
           tap hitMC
           expect paintingMC label=start
           expect plattee visible=0
           await sound SOUND_IAMARTIST
           await plattee
           tap canvas
           await canvas4
           expect tf x=-241.5
           drag 180 746 200 746 6
           expect canvas label=fr_canvas1)");
    // A swipe that ends on the easel's own canvas keeps its moves: the next tap chooses nothing,
    // and clears them for the one after.
    run(R"(drag canvas4 canvas 6
           wait 40
           tap canvas2
           expect canvas label=fr_canvas1
           tap canvas2
           expect canvas label=fr_canvas2)");
}

}  // namespace
}  // namespace artist
