/*
 * These tests play the police dress-up and compare its clips and sounds, frame by frame, with the
 * expected order. The fixture opens the screen; its helpers turn the strip to an item, wait for
 * the thief's first visit to pass, pick, and mark the frame from which later sounds are counted.
 * Some tests also reach past the taps into the screen's reactions and thief, to start a gag at a
 * chosen moment.
 */
#include "professions/police/dressup/dress_up.h"

#include "police.h"

namespace {

using police::KXPoliceProffession;

struct DressUp : Police {
    DressUp() { openDressUp(); }

    // Looked up at each call, since a test may open the dress-up again and a kept reference would
    // be to the earlier screen.
    KXPoliceProffession& dressUp() { return screen<KXPoliceProffession>(); }
    void awaitStrip() {
        player.waitUntil([this] { return dressUp().canPick; }, "the strip");
    }
    // Turns and scrolls the strip to that button.
    void reach(const std::string& item) {
        // The strip must be ready before the search and again after each turn. The loop ends only
        // when the item is found, so the name must be on one of the strips.
        for (awaitStrip(); !player.find(item); awaitStrip()) run("tap btnN");
        // Brings the item to 240 but does not push the strip right of its start: an item at 400
        // scrolls it to -160, one at 100 leaves it at 0.
        player.node("mc2").x = std::min(0.f, 240 - player.node(item).x);
    }
    // A quiet moment: the first visit of the thief is over, and he has left.
    void calm() {
        // Waits only for what is left of 110 frames: 30 frames after the mark that is 80, and 200
        // frames after it none.
        player.wait(std::max<int>(0, start + 110 - player.frame()));
        run("tap btnReset");
    }
    // Marks after the tap, so the frames in the tests count from the pick.
    void pickCalmly(const std::string& item) {
        reach(item);
        calm();
        run("tap " + item);
        mark();
    }
    void tryEveryCategory() {
        for (const std::string item :
             {"dress1", "top1", "bottom1", "shoes1", "hair1", "cap1", "rhs4", "ground1"}) {
            reach(item);
            run("tap " + item);
        }
        run("await btnDone");
    }
    // The clips that a holder shows, in their order, while that many frames pass.
    std::vector<std::string> clipsIn(const char* holder, int frames) {
        // Looks once a frame at the holder's first child and writes down only changes. Frames with
        // an empty holder are skipped, so a clip that goes and comes back with nothing else
        // between is listed once. The frames pass even then, as the wait is in the loop's own
        // step.
        std::vector<std::string> seen;
        for (; frames > 0; --frames, player.wait(1)) {
            const auto& shown = player.node(holder).children();
            if (shown.empty()) continue;
            const std::string& symbol = shown[0]->asClip()->symbol();
            if (seen.empty() || seen.back() != symbol) seen.push_back(symbol);
        }
        return seen;
    }
};

TEST_F(DressUp, LeftAloneSheGreetsWatchesTheThiefKnocksAndHurries) {
    EXPECT_THAT(clipsIn("vinkaMC", 200),
                ElementsAre("VinkaNormal_P2_Police", "VinkaHi_Police", "VinkaNormal_P2_Police",
                            "VinkaLookAtThief_Police", "VinkaKnock_Police", "VinkaHurry_Police",
                            "VinkaNormal_P2_Police"));
    player.wait(10);
    EXPECT_THAT(framesOf("SOUND_HI_POLICE"), ElementsAre(17));
    EXPECT_THAT(framesOf("SOUND_PANNELAPPEAR"), ElementsAre(42));
    // Four knocks, six frames apart; the test of the key below expects only two.
    EXPECT_THAT(framesOf("SOUND_KNOCKKNOCK_POLICE"), ElementsAre(121, 127, 133, 139));
    EXPECT_THAT(framesOf("SOUND_THIEFLAUGH_POLICE"), ElementsAre(111, 195));
}

TEST_F(DressUp, TheCameraComesShakesAndHoldsTapsBackDuringItsFlash) {
    // The waits add up to 720 frames, just past the last shake at 711, when the camera is back at
    // rest at 45.
    run("wait 495\nexpect no touchable btnCamera\nwait 225\nexpect btnCamera x=45");
    EXPECT_THAT(framesOf("SOUND_SHAKING_POLICE"), ElementsAre(603, 611, 703, 711));
    // The tap on dress1 falls while savedToGallery is up, and topMC keeping its default label
    // shows that it was not taken.
    run(R"(tap btnCamera
           expect savedToGallery
           tap dress1
           expect topMC label=default
           wait 290
           expect no savedToGallery
           expect btnCamera x=45
           wait 25
           expect btnCamera x=-50)");
}

TEST_F(DressUp, OffersAllItsButtons) {
    size_t buttons = 0;
    for (int category = 0; category < 8; ++category) {
        awaitStrip();
        // The strip holds nodes that are no items as well; those are passed over and not counted.
        player.node("mc2").visit([&](engine::Node& node) {
            const auto item = kit::Item::in(dressUp().strip.currentSelection(), node.name);
            if (!item) return;
            ++buttons;
            // Each item is worn alone over a blank outfit, so that a failure to dress names the
            // item at fault.
            kit::Outfit outfit = plain("blank");
            outfit.wear(*item);
            EXPECT_NO_THROW(outfit.dress(*dressUp().vinka.clip())) << node.name;
        });
        run("tap btnBack");
    }
    // An exact count, so that a button that is lost, or no longer recognised as an item, fails the
    // test even though nothing throws.
    EXPECT_EQ(buttons, 148u);
}

TEST_F(DressUp, DoneWaitsForATopAndABottomAndThenForASwap) {
    // Everything but a bottom, which neither these picks nor btnRandom make up for.
    for (const std::string item :
         {"dress1", "shoes1", "hair1", "cap1", "rhs4", "ground1", "top1"}) {
        reach(item);
        run("tap " + item);
    }
    run("tap btnRandom\nwait 20\nexpect no touchable btnDone");

    reach("bottom1");
    calm();
    // With this clip on show, the last missing pick does not bring Done within 20 frames; it can
    // be touched 12 frames after the reset.
    dressUp().reactions.show("VinkaProud_Police");
    run("tap bottom1\nwait 20\nexpect no touchable btnDone\ntap btnReset\nwait 12\nexpect "
        "touchable btnDone");
}

TEST_F(DressUp, NoGagBreaksHerGoodbyeOff) {
    for (const char* gag : {"ThiefComing1", "ThiefComing5", "ThiefComing7", "ThiefComing18"}) {
        // Each gag gets a newly opened dress-up, as the one before ended in ThiefSelection.
        openDressUp();
        tryEveryCategory();
        dressUp().reactions.loopCntrV = 0;
        dressUp().reactions.search(police::InHand::torch);
        dressUp().thief.show(gag);
        mark();
        run("tap btnDone\nawait screen ThiefSelection");
        // The next screen comes 88 frames after the tap, whichever gag the thief was in.
        EXPECT_THAT(framesOf("ThiefSelection", "screen"), ElementsAre(40 + 8 * 6)) << gag;
        EXPECT_FALSE(isHeard("SOUND_LAUGH_POLICE"));
    }
}

// An empty list of clips means that the thief must not show himself at all, and the line must be
// heard exactly once.
TEST_F(DressUp, EachThingPlaysItsGagToTheEnd) {
    struct Gag {
        const char* item;
        std::vector<std::string> thief;
        const char* line;
    };
    const Gag gags[] = {
        {"rhs1", {"ThiefComing1", "ThiefNormal", "ThiefGoing2"}, "SOUND_TEACHYOULESSON_POLICE"},
        {"rhs2", {}, "SOUND_HELLOITSEMERGENCY_POLICE"},
        {"rhs3", {"ThiefComing3", "ThiefNormal", "ThiefGoing2"}, "SOUND_IWILLCATCHYOU_POLICE"},
        {"rhs4", {}, "SOUND_WHEREAREYOUTHIEF_POLICE"},
        {"rhs5", {}, "SOUND_WHEREAREYOUTHIEF_POLICE"},
        {"rhs6", {"ThiefComing2", "ThiefNormal", "ThiefGoing2"}, "SOUND_MISSEDIT_POLICE"},
        {"ground1", {}, "SOUND_DONTTOUCH_QV"},
        {"ground2", {"ThiefComing3", "ThiefNormal", "ThiefGoing2"}, "SOUND_IWILLCATCHYOU_POLICE"},
        {"ground4", {"ThiefComing4", "ThiefWow", "ThiefGoing2"}, "SOUND_WOW_POLICE"},
        {"ground5", {"ThiefComing5", "ThiefStoling2", "ThiefGoing2"}, "SOUND_ANGRY_QV"},
        {"ground6", {"ThiefComing6", "ThiefStoling3", "ThiefGoing2"}, "SOUND_BEQUICK_POLICE"},
    };
    for (const Gag& gag : gags) {
        SCOPED_TRACE(gag.item);
        pickCalmly(gag.item);
        // Sampling also lets the 110 frames pass in which the line is spoken, so the checks after
        // it see the finished gag.
        EXPECT_EQ(clipsIn("thiefMC", 110), gag.thief);
        EXPECT_THAT(framesOf(gag.line), SizeIs(1));
        run("expect vinkaMC clip=VinkaNormal_P2_Police\nexpect torch frame=1\nexpect binocular "
            "frame=1");
    }
}

TEST_F(DressUp, TheThiefLeavesAfterClothesButNotAfterAColouredCap) {
    pickCalmly("cap1_1");
    player.wait(100);
    EXPECT_THAT(framesOf("SOUND_THIEFRUN_POLICE"), IsEmpty());
    mark();
    run("tap cap1\nwait 50\ntap cap1\nwait 100");
    // The second tap, at frame 50, starts the wait afresh: he runs once, 90 frames later, at 140.
    EXPECT_THAT(framesOf("SOUND_THIEFRUN_POLICE"), ElementsAre(140));
}

TEST_F(DressUp, TricksComeInTurnUnlessSheHoldsSomething) {
    calm();
    // Her idle life would send passers of its own.
    dressUp().reactions.idle.frames = kit::kForever;
    dressUp().thief.leaveSoon();
    EXPECT_THAT(clipsIn("thiefMC", 1400),
                ElementsAre("ThiefGoing22", "ThiefComing7", "ThiefStoling4", "ThiefNormal",
                            "ThiefGoing2", "ThiefComing17", "ThiefTeasing", "ThiefGoing2",
                            "ThiefComing18", "ThiefNormalActivity"));
    EXPECT_THAT(framesOf("SOUND_THIEFRUN2_POLICE"), SizeIs(2));

    // The random outfit puts something in her hand, and the thief's next trick is then another:
    // ThiefComing8 where ThiefComing7 came before.
    run("tap btnReset\ntap btnRandom");
    dressUp().thief.leaveSoon();
    EXPECT_THAT(clipsIn("thiefMC", 700),
                ElementsAre("ThiefGoing22", "ThiefComing8", "ThiefStoling5", "ThiefNormal2",
                            "ThiefGoing3"));
    // He must end wholly past the left edge, not merely stand still.
    EXPECT_LT(player.node("thiefMC").stageBounds().right(), 0);
}

TEST_F(DressUp, OnThePhoneHerHandKeepsIt) {
    pickCalmly("rhs2");
    // Picking rhs3 during the call must not change the hand, even once she is back to her normal
    // clip.
    run("wait 10\ntap rhs3\nawait clip VinkaNormal_P2_Police\nexpect rhsMC label=fr_rhs2");
}

TEST_F(DressUp, CatchingTheKeyMakesHerLaughAndShortensTheNextKnocking) {
    pickCalmly("ground3");
    run("await clip VinkaKey_Police");
    EXPECT_EQ(player.frame() - start, 34);
    // The key still moves after her own clip has ended, and only then does a tap catch it. Once
    // caught it stands on frame 1, and a second tap brings no laugh.
    run(R"(expect groundMC.objMC playing=1
           await clip VinkaNormal_P2_Police
           expect groundMC.objMC playing=1
           tap groundMC
           expect sound SOUND_LAUGH_POLICE
           wait 30
           expect vinkaMC clip=VinkaNormal_P2_Police
           expect groundMC.objMC frame=1 playing=0
           tap groundMC
           expect no sound SOUND_LAUGH_POLICE)");
    EXPECT_FALSE(isHeard("SOUND_LAUGH_POLICE"));

    mark();
    dressUp().reactions.show("VinkaKnock_Police");
    player.wait(30);
    EXPECT_THAT(framesOf("SOUND_KNOCKKNOCK_POLICE"), SizeIs(2));
}

TEST_F(DressUp, TheKeyLaughEndsWithItsClipWhateverIsOnTheGround) {
    for (const std::string interruption : {"tap btnRandom", "tap ground4\nwait 30"}) {
        pickCalmly("ground3");
        run("wait 5\ntap groundMC\nwait 5");
        // Makes sure that she is laughing before the interruption; otherwise the silence checked
        // after it would prove nothing.
        EXPECT_TRUE(isHeard("SOUND_LAUGH_POLICE"));
        run(interruption);
        EXPECT_FALSE(isHeard("SOUND_LAUGH_POLICE")) << interruption;
    }
}

}  // namespace
