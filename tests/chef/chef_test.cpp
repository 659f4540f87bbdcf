/*
 * Plays the chef module by script, from dressing up through the kitchen and the rat hunt to the
 * restaurant, and checks poses, sounds and saved state. Tests reach later screens by calling a
 * create method on root() after setting what that screen reads. Several reactions are drawn at
 * random, so tests either count over a whole round of draws or repeat an action until the wanted
 * one comes.
 */
#include <set>

#include "game_test.h"
#include "professions/chef/chef_dressup.h"

namespace chef {
namespace {

using kit::Slot;
using testing::SizeIs;

struct Chef : GameTest {
    Chef() { run("open ChefDressup"); }

    ChefDressup& root() { return dynamic_cast<ChefDressup&>(*shell().loadedObject()); }
    std::string pose() { return player.node("vinkaMC").children().at(0)->asClip()->symbol(); }

    // Returns the frame of the tap on vinkaHit, not the later one when dress1 appears, so callers
    // can time things from the tap.
    int64_t startDressing() {
        run("await door\ntap door\nawait vinkaHit\ntap vinkaHit");
        const int64_t start = player.frame();
        run("await dress1");
        return start;
    }
    void openRestaurant() {
        root().createStep4();
        run("await foodItem1");
    }
    // The order matters: the dish has to be served before the spoon can be taken up.
    void feedZidiz() { run("tap foodItem2\ntap 350 630\ntap tableSpoon\ntap 350 480"); }
    // Which answer a meal brings is drawn, so this feeds until the praise comes; in a newly opened
    // restaurant that takes two meals at most. The label is read once the eating clip has gone.
    void awaitPraise() {
        do {
            feedZidiz();
            run("await no ZidizEats");
        } while (player.clip("zidiz").currentLabel() != "greatChef");
    }
};

TEST_F(Chef, EachVisitorComesOnceBeforeAnyComesAgainAndTheCameraAfter200Frames) {
    const int64_t start = startDressing();
    run("wait 600");
    for (const auto* sound :
         {"SOUND_ZIDO_LAUGH", "SOUND_BUNNY_LAUGH", "SOUND_DOG_BARK", "SOUND_DIZI_LAUGH"}) {
        // Four visitors within 600 frames, one sound each: a repeat before the round is complete
        // would give one of them two and fail.
        EXPECT_THAT(soundFrames(sound), SizeIs(1)) << sound;
    }
    EXPECT_EQ(soundFrames("SOUND_CAMERA_APPEAR").at(0), start + 200);
}

TEST_F(Chef, OfFourToolPicksThreeLookAtTheToolEachWithAnotherLine) {
    startDressing();
    run("tap btnBack\nawait lhs2");
    // A multiset, because the count of equal poses is what matters: three of the four picks must
    // show the whisk pose.
    std::multiset<std::string> poses;
    for (int pick = 0; pick < 4; ++pick) {
        run("tap btnReset\ntap lhs2");
        poses.insert(pose());
        run("wait 20\ntap lhs2");  // a pick during her reaction draws nothing
    }
    EXPECT_EQ(poses.count("VinkaChefLookAtWhisk_Chef"), 3u);
    for (const auto* line : {"SOUND_LETS_COOK_NOW", "SOUND_I_M_HAPPY_TO_COOK_FOR_U",
                             "SOUND_ITS_PERFECT_FOR_COOKING"}) {
        EXPECT_THAT(soundFrames(line), SizeIs(1)) << line;
    }
}

TEST_F(Chef, AToolPickedWhileHerHandsAreEmptyShowsAtTheNextSwap) {
    startDressing();
    run("tap btnBack\nawait lhs3\ntap btnN\nawait dress1");
    // The pose after choosing the dress varies, so the choice is undone and repeated until the one
    // without a tool in her hand comes up.
    do {
        run("tap btnReset\ntap dress1");
    } while (pose() != "VinkaChefILookBest_Chef");
    // While this clip plays there is no lhsMC to show the tool, so the pick has to be remembered
    // and must appear with the next clip.
    run(R"(tap btnBack
           wait 21
           expect vinkaMC clip=VinkaChefILookBest_Chef
           expect no vinkaMC.lhsMC
           tap lhs3
           await vinkaMC clip=VinkaChefDressNormal_Chef
           expect vinkaMC.lhsMC label=fr_lhs3)");
}

TEST_F(Chef, ALaterVisitKeepsScoreAndTrap) {
    startDressing();
    run("tap dress1\ntap btnN\nawait top1\ntap top1\ntap top1_1");
    root().createTrapSelection();
    run("await trap5\ntap trap5\nback\nawait module Selection_Plumdash\nopen ChefDressup");
    // Read through the object of the second visit, so the score must have been kept beyond the
    // life of the first. The trap chosen earlier must likewise show up in the kitchen.
    EXPECT_EQ(root().memory().gameScore, 200u);
    root().createTrapSelection();
    run("await btnKitchen\ntap btnKitchen\nawait hitTrap visible=1\nexpect trap5 visible=1");
}

TEST_F(Chef, WhatFallsInTheKitchenDependsOnTheTool) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"blank", {}}, {"fr_lhs4", {"SOUND_HAND_GLOVE"}}, {"fr_lhs1", {"SOUND_TOOL_DROP"}}};
    for (const auto& [tool, falls] : cases) {
        // Set before createStep2, since the tool held on entering decides what falls.
        root().outfit = {{Slot::lhs, tool}};
        const int64_t start = player.frame();
        root().createStep2();
        run("await icon1\nexpect mouse1 label=blank");
        auto heard = soundsSince(start);
        // Keeps just the two falling sounds, so other noise in the scene does not matter and the
        // comparison also proves their number.
        std::erase_if(heard,
                      [](auto& id) { return id != "SOUND_HAND_GLOVE" && id != "SOUND_TOOL_DROP"; });
        EXPECT_EQ(heard, falls) << tool;
        EXPECT_EQ(player.node("lhsMC_floor").visible, !falls.empty()) << tool;
    }
}

TEST_F(Chef, ASecondCatchDuringTheClapBringsNoHint) {
    root().memory().selectedTrap = 1;
    // The rat tapped second, during the clap for the first, must still be there afterwards and be
    // caught by a later tap. Once btnNext is out, the bubble must be back at frame 1.
    root().createStep3();
    run(R"(await bubbleV frame=3
           tap runRat2
           tap runRat1
           expect runRat1
           tap 366 720
           tap runRat1
           tap 366 720
           await btnNext
           expect bubbleV frame=1)");
}

TEST_F(Chef, TheSpoonNeedsADishAndTwoMealsBringBothOfZidizsAnswers) {
    openRestaurant();
    // With no dish on the table the spoon must stay parked at x -300.
    run("tap tableSpoon\nexpect DSpoon x=-300");
    std::set<std::string> answers;
    for (int meal = 0; meal < 2; ++meal) {
        feedZidiz();
        run("await no ZidizEats");
        answers.emplace(player.clip("zidiz").currentLabel());
    }
    // Two different answers from two meals mean that neither was repeated. The set sorts them, so
    // the order here is alphabetical and not that of the meals.
    EXPECT_THAT(answers, ElementsAre("foodItemYummy", "greatChef"));
}

TEST_F(Chef, ZidizsOwnWishWaitsUntilAThirstyVinkaHasDrunk) {
    openRestaurant();
    // Every spoon brings her a new wish, and one in three is for water.
    do {
        run("tap notepad");
        feedZidiz();
        run("wait 6");
    } while (player.clip("bubbleV.hint").currentLabel() != "vinkaWater");
    // Sixty frames after the meal bubbleK still rests at frame 1; it may move on only once the
    // drinking clip has ended.
    run(R"(await no ZidizEats
           wait 60
           expect bubbleK frame=1
           tap glass1
           tap 134 300
           await no VinkaChefDrinkWater_Chef
           wait 6
           expect bubbleK frame=3)");
}

TEST_F(Chef, AHiddenBubbleComesBackWhenTheClipThatHidItIsCutShort) {
    openRestaurant();
    awaitPraise();
    // The praise hides bubbleK, and using the napkin interrupts it. The hidden bubble must return
    // even though the clip never reached its own end.
    run("expect bubbleK visible=0\ntap napkin\ntap 350 480\nexpect bubbleK visible=1");
    awaitPraise();
    // The same rule for Vinka's bubble, with the notepad as the interruption.
    run(R"(await vinkaMC clip=VinkaChefSayThankUStep3_Chef
           expect bubbleV visible=0
           tap notepad
           expect bubbleV visible=1)");
}

TEST_F(Chef, TwoQuickPressesTakeTwoPicturesWithOneFlashAndNextNeedsNoServing) {
    openRestaurant();
    run("await btnCamera\ntap btnCamera\ntap btnCamera");
    // One shutter sound for two presses, yet the slot at index 1 is filled, so both pictures were
    // kept.
    EXPECT_THAT(soundFrames("SOUND_CAMERA"), SizeIs(1));
    EXPECT_TRUE(shell().photos.slots(shell::Profession::chef)[1].image);

    // With the glass still carried, btnNext must do nothing; putting it down at 350 480 frees the
    // button. The final 100 frames give a doubled level-up or laugh time to show.
    run(R"(tap glass1
           tap btnNext
           expect no clip VinkaEndLaugh2_Chef
           tap 350 480
           tap btnNext
           await btnNextLevelup
           wait 100)");
    EXPECT_THAT(soundFrames("SOUND_LEVELUP"), SizeIs(1));
    EXPECT_THAT(soundFrames("SOUND_VINKA_LAUGH"), SizeIs(1));
}

}  // namespace
}  // namespace chef
