/*
 * Drives the architect profession by scripted taps and waits, and judges it by traced frame
 * numbers, sounds, her pose clip and the state of named nodes. The fixture opens the module, and
 * its helpers call the root to jump straight to a level, so a test need not play the levels before
 * it. Time is counted in frames, so an extra wait before a check can shift the numbers it expects.
 * The camera fixture adds rendering, to compare photo and stage by pixels.
 */
#include "game_test.h"
#include "professions/architect/architect_root.h"
#include "professions/architect/tool_selection.h"

namespace architect {
namespace {

using testing::Contains;
using testing::IsEmpty;

constexpr char kNormal[] = "VinkaNormal_DressupArchitect";

struct Architect : GameTest {
    explicit Architect(const play::Options& options = {}) : GameTest(options) {
        run("open Vivadara_Plumdash");
    }

    Vivadara_Plumdash& root() { return dynamic_cast<Vivadara_Plumdash&>(*shell().loadedObject()); }
    std::string pose() { return player.node("vinkaMC").children().at(0)->asClip()->symbol(); }
    void awaitRest() { run(std::string("await vinkaMC clip=") + kNormal); }

    void enterDressUp() {
        root().startLevel();
        run("await dress1");
    }
    // Leaves the spectacles as the one kind not yet tried and her at rest, so that a later tap on
    // spec1 is the pick that brings btnDone.
    void tryAllButSpectacles() {
        for (const std::string item :
             {"dress1", "top1", "bottom1", "socks1", "shoes1", "hair1", "cap1"})
            run("await " + item + "\ntap " + item + "\ntap btnN");
        run("await spec1");
        awaitRest();
    }
    void enterDesk() {
        root().createStep4();
        run("await coffee");
    }
};

TEST_F(Architect, TheIntroductionKeepsItsScheduleAndThenLoops) {
    // The sounds below count from 80 frames after the screen was traced. The loop shows in repeats
    // 130 frames apart: the knocks at 48 and 53 return at 178 and 183, and SOUND_HELPME at 61
    // returns at 191.
    const int64_t entry = player.framesOf("screen", "IntroScreen_Vivadara").at(0) + 80;
    run("wait 290");
    EXPECT_THAT(soundFrames("SOUND_SHOCKED"), ElementsAre(entry + 3));
    EXPECT_THAT(soundFrames("SOUND_DOG"), ElementsAre(entry + 15));
    EXPECT_THAT(soundFrames("SOUND_KNOCKKNOCK"),
                ElementsAre(entry + 48, entry + 53, entry + 178, entry + 183));
    EXPECT_THAT(soundFrames("SOUND_HELPME"), ElementsAre(entry + 61, entry + 191));
    run("wait 150\nexpect obj1 playing=0\nexpect hand1 frame=2");
    EXPECT_THAT(soundFrames("SOUND_ICONAPPEAR"), ElementsAre(entry + 140));
}

TEST_F(Architect, EachToyPlaysItsSceneAndComesBack) {
    enterDressUp();
    const std::tuple<std::string, std::string, int> kToys[] = {{"remote", "Remote", 30},
                                                               {"ball", "Ball", 32},
                                                               {"mobileMC", "Mobile", 78},
                                                               {"lollypop", "Eat", 53}};
    for (const auto& [toy, scene, frames] : kToys) {
        run("tap " + toy + "\ntap dress1\nexpect dressMC label=blank\ntap hitMC");
        // Stops one frame short of the scene's end: the remote must still be in use after 29
        // frames, and she must be at rest after the 30th. Of the four toys, only the lollypop
        // stays visible meanwhile.
        player.wait(frames - 1);
        EXPECT_EQ(pose(), "Vinka" + scene + "_Dressup_Architect");
        EXPECT_EQ(player.node(toy).visible, toy == "lollypop");
        player.wait(1);
        EXPECT_EQ(pose(), kNormal);
        EXPECT_TRUE(player.node(toy).visible);
    }
}

TEST_F(Architect, ResetAndRandomShowExactlyTheToysNotInUseAndTakeHuesOff) {
    enterDressUp();
    // The ball is picked up after mobileMC was given to her, so it is the toy in use when
    // btnRandom and btnReset are tapped. It stays hidden through both, until hitMC plays its scene
    // and it returns.
    run(R"(tap dress1_1
           tap mobileMC
           tap hitMC
           tap ball
           tap btnRandom
           expect mobileMC visible=1
           expect ball visible=0
           tap btnReset
           expect ball visible=0
           tap hitMC
           await ball
           tap dress1
           tap mobileMC
           tap hitMC
           expect dressMC.objMC hue=0)");
}

TEST_F(Architect, TheBarkingDogLeavesHerSobbingWithAWishAndAPickDoesNotStrandHer) {
    enterDressUp();
    player.clip("dog").gotoAndPlay(2);
    run(R"(await vinkaMC clip=VinkaSobbing_Dressup_Architect
           tap dress1
           await bubbleV frame=7
           expect dog frame=43)");
    // The hint's label is three characters followed by an item's name, so a label ending in top1
    // makes top1 the node to check: what she wishes for must be within reach.
    run("expect touchable " + std::string(player.clip("bubbleV.hint").currentLabel().substr(3)));
    run("wait 70");
    EXPECT_THAT(soundFrames("SOUND_KNOCKKNOCK"), testing::Not(IsEmpty()));
}

TEST_F(Architect, APickWhileSheWatchesTheCatStillBringsDone) {
    enterDressUp();
    tryAllButSpectacles();
    player.clip("zido").gotoAndPlay(2);
    run("await vinkaMC clip=VinkaLookAtDown_Dressup_Architect\ntap spec1\nwait 115");
    run("expect touchable btnDone");
}

TEST_F(Architect, TheToyMouseDoesNotInterruptTheClosingClips) {
    enterDressUp();
    tryAllButSpectacles();
    run("tap spec1\nawait btnDone");
    player.clip("rat").gotoAndPlay(2);
    const int64_t done = player.frame();
    run("tap btnDone\nawait screen ToolSelection_Architect");
    // The closing must last exactly 84 frames, 48 and 36, with the rat running as well; a clip
    // that broke in on hers would change the sum.
    EXPECT_EQ(player.frame(), done + 48 + 6 * 6);
}

TEST_F(Architect, TheDoorUncoversTheTools) {
    root().createToolSelection();
    run("await tool1");
    dynamic_cast<ToolSelection_Architect&>(*root().children()[0]).openTheDoor();
    run("expect no touchable tool1\nwait 5\nexpect no door1\nexpect touchable tool1");
}

TEST_F(Architect, EachToolHasItsOwnSceneAtTheSite) {
    const struct {
        std::vector<std::string> sounds;
        int frames, structure;
    } kScenes[] = {
        {{"SOUND_READYWITHDESIGN"}, 77, 3},
        {{"SOUND_READYWITHDESIGN"}, 114, 1},
        {{"SOUND_DESIGNISPERFECT", "SOUND_LETSVISIT"}, 90, 1},
        {{"SOUND_DIAL", "SOUND_VINKACALLING"}, 108, 3},
        {{"SOUND_LETSVISIT"}, 94, 3},
        {{"SOUND_READYWITHDESIGN", "SOUND_LETSVISIT"}, 111, 1},
    };
    int tool = 0;
    for (auto scene : kScenes) {
        // The trace also sets the tool: its argument assigns 1 to 6 in the order of the rows, so
        // without this line no round would choose its own tool.
        SCOPED_TRACE(root().currentTool_Architect = ++tool);
        const int64_t start = player.frame();
        root().createStep3();
        player.wait(20 + scene.frames);
        scene.sounds.push_back("SOUND_ICONAPPEAR");
        EXPECT_EQ(soundsSince(start + 1), scene.sounds);
        EXPECT_EQ(soundFrames("SOUND_ICONAPPEAR").back(), player.frame());
        run("expect bStructure visible=1 frame=" + std::to_string(scene.structure));
        run("wait 2\ntap cIcon\nexpect no screen ADStep4");
    }
}

TEST_F(Architect, EveryThingOnTheDeskPlaysItsSceneAndComesBack) {
    enterDesk();
    const std::tuple<std::string, bool, std::string> kThings[] = {
        {"lappy", false, "SOUND_TYPING"},
        {"map", false, "SOUND_READYWITHDESIGN"},
        {"pen", true, "SOUND_LAUGH"},
        {"ruler", true, "SOUND_MYDESIGN"},
        {"camera", true, ""},
        {"mobile", true, ""}};
    for (const auto& [thing, carried, sound] : kThings) {
        SCOPED_TRACE(thing);
        const int64_t start = player.frame();
        // A carried thing needs a tap on hitMC before its scene starts. btnNext is then tapped in
        // the middle of the scene and must not cut it short.
        run("tap " + thing + (carried ? "\ntap hitMC" : "") + "\ntap btnNext");
        EXPECT_NE(pose(), kNormal);
        awaitRest();
        run("expect touchable " + thing);
        if (!sound.empty()) {
            EXPECT_THAT(soundsSince(start), Contains(sound));
        }
        EXPECT_EQ(volumeOf("SOUND_LAUGH"), -1);
    }
}

TEST_F(Architect, SheGoesToTheLaptopEachTimeAndStaysThereFromOnePassToTheNext) {
    enterDesk();
    for (int visit = 0; visit < 3; ++visit) {
        run("tap lappy\nawait sound SOUND_TYPING\nwait 16\nexpect trip frame=17");
        awaitRest();
    }
}

TEST_F(Architect, HerImpatienceAtTheDeskComesInAFixedTurn) {
    enterDesk();
    // The fifth entry repeats the first, to show that the turn of four starts over. The wait gives
    // up at frame 3000 of the whole run, so a pose that never comes fails the check instead of
    // hanging the test.
    for (const std::string next : {"Knock", "BeQuick", "Waiting", "Hurryup", "Knock"}) {
        while (pose() == kNormal && player.frame() < 3000) player.wait(1);
        EXPECT_EQ(pose(), "Vinka" + next + "_Step4_Architect");
        awaitRest();
    }
}

TEST_F(Architect, AnUntouchedDeskRingsFromItsCreationButKnocksFromItsArrival) {
    // Taken before the desk is made, as the rings count from its creation: 100, 200 and 300. The
    // fourth comes at 426, which is 126 after the third, with the knocks in between.
    const int64_t start = player.frame();
    root().createStep4();
    run("wait 505");
    EXPECT_THAT(soundFrames("SOUND_MOBILE"),
                ElementsAre(start + 100, start + 200, start + 300, start + 426));
    EXPECT_THAT(soundFrames("SOUND_KNOCKKNOCK"), ElementsAre(start + 314, start + 322));
    EXPECT_THAT(soundFrames("SOUND_CAMERAAPPEAR"), ElementsAre(start + 500));
    EXPECT_TRUE(player.clip("bubbleV").currentFrame() > 1 ||
                player.clip("hand1").currentFrame() > 1);
}

TEST_F(Architect, BothCamerasFillTheGalleryButASceneThatEndsDuringAFlashAllowsNoSecondPhoto) {
    enterDressUp();
    run("await btnCamera\ntap btnCamera\nawait no cameraEffect");
    enterDesk();
    run(R"(await btnCamera
           tap map
           wait 55
           tap btnCamera
           wait 5
           expect map visible=1
           tap btnCamera
           await no cameraEffect)");
    const auto& slots = shell().photos.slots(shell::Profession::architect);
    // Slots fill from 0: first the dress-up photo, then the first tap at the desk. A second tap
    // accepted during the flash would fill slots[2].
    EXPECT_TRUE(slots[0].image && slots[1].image);
    EXPECT_FALSE(slots[2].image);
}

struct ArchitectCamera : Architect {
    ArchitectCamera() : Architect({.gpu = true}) {}

    // The share of the pixels that the control covers on the stage which the photo shows alike.
    double shareShown(const engine::Image& photo, const engine::Image& stage,
                      std::string_view name) {
        // Finds the control's pixels by hiding it and shooting again: where the two shots differ,
        // it was drawn. If 500 pixels differ and the photo matches the stage on 450 of them, the
        // share is 0.9. Nothing else may have moved since `stage` was shot, or it would count as
        // covered too.
        engine::Node& control = player.node(name);
        control.visible = false;
        const engine::Image without = player.shot();
        control.visible = true;
        const auto near = [](const engine::Image& a, const engine::Image& b, size_t at) {
            for (size_t channel = 0; channel < 3; ++channel)
                if (std::abs(a.pixels[at + channel] - b.pixels[at + channel]) > 8) return false;
            return true;
        };
        int covered = 0, shown = 0;
        for (size_t at = 0; at < stage.pixels.size(); at += 4) {
            if (near(stage, without, at)) continue;
            ++covered;
            shown += near(stage, photo, at);
        }
        return double(shown) / std::max(covered, 1);
    }
};

TEST_F(ArchitectCamera, ThePhotoKeepsTheForwardArrowButNotTheOtherControls) {
    enterDressUp();
    run("await btnCamera\ntap btnCamera\nawait no cameraEffect");
    const auto photo = engine::decodePng(player.host().readFile("imggg.png").value());
    ASSERT_TRUE(photo);
    const engine::Image stage = player.shot();
    EXPECT_GT(shareShown(*photo, stage, "btnN"), 0.8);
    for (const char* hidden : {"btnBack", "btnCamera", "btnRandom", "subContainer"})
        EXPECT_LT(shareShown(*photo, stage, hidden), 0.1) << hidden;
}

}  // namespace
}  // namespace architect
