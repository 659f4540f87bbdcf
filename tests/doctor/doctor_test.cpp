/*
 * Plays the doctor game through short scripts of taps, waits and expectations, then checks which
 * sounds were heard and on which frames. The fixture opens the module afresh for each test; a test
 * either plays on from there or calls a create method on the root object to jump straight to a
 * later screen. Sounds add up over a whole test, across all the screens it visits, unless
 * soundsSince narrows them to those from a given frame on. Several waits are exact to the frame,
 * so a change in the game's timing fails here.
 */
#include "game_test.h"
#include "professions/doctor/doctor_dressup.h"

namespace doctor {
namespace {

using testing::Contains;
using testing::Not;

struct Doctor : GameTest {
    Doctor() { run("open DoctorDressup"); }

    // Looks the object up on each call, because a test may leave the module and open it again, and
    // a kept reference would then point at the old one. The cast throws std::bad_cast if another
    // module is loaded.
    DoctorDressup& root() { return dynamic_cast<DoctorDressup&>(*shell().loadedObject()); }
    // Skips the scenes that lead here. The await makes sure that dress1 is there before the next
    // script taps it.
    void reachTheDressUp() {
        root().createDressupScreen();
        run("await dress1");
    }
    void reachTheClinic() {
        root().createStep3();
        run("await petHit");
    }
    // Adds up three sounds, so a test can count the thanks without knowing which of them the game
    // chose.
    size_t thanks() {
        return soundFrames("SOUND_THANK_YOU").size() + soundFrames("SOUND_WELLDONE").size() +
               soundFrames("SOUND_VINKA_CLAP").size();
    }
};

TEST_F(Doctor, TheGardenGoesOnToItsIconThoughNobodyPicksTheDollUp) {
    run(R"(tap 378 474
           expect vinka label=vinkaNormal
           await vinkaHit
           tap vinkaHit
           await label rorir goOut
           expect lapDolly visible=1
           expect fallenDolly visible=0
           await sound SOUND_ICON_DROP
           wait 39
           expect vinka label=normalWithDoll
           wait 1
           expect vinka label=sobbing
           tap 364 650
           expect liftedDolly visible=0
           await sound SOUND_ICON_DROP
           expect rorir label=blank)");
    EXPECT_EQ(soundFrames("SOUND_DOG").size(), 2u);
    const auto lines = soundFrames("SOUND_CUTE_DOLLY_IS_HURT");
    ASSERT_EQ(lines.size(), 2u);
    // Measured from the first of the two lines to the first icon drop: 17 + 80 = 97 frames.
    EXPECT_EQ(soundFrames("SOUND_ICON_DROP").at(0) - lines[0], 17 + 5 * 16);
}

TEST_F(Doctor, AScreenThatStartsInTheBackgroundStaysSilent) {
    // Must come before createStep2, so that the music starts while the game is already in the
    // background.
    run("deactivate");
    root().createStep2();
    EXPECT_EQ(volumeOf("MUSIC_INGAME2"), 0);
    run("activate");
    EXPECT_EQ(volumeOf("MUSIC_INGAME2"), 70);
}

TEST_F(Doctor, AnUntouchedDressUpPlaysEachIdleSceneOnceInFive) {
    reachTheDressUp();
    // The counts below belong to exactly this wait; a longer one could let further scenes in.
    run("wait 570\nexpect vinkaMC clip=VinkaDoctorNormal_Doctor");
    EXPECT_EQ(soundFrames("SOUND_KNOCK").size(), 4u);
    EXPECT_EQ(soundFrames("SOUND_HURRY_UP_HAVE_TO_TREAT_DOLLY").size(), 1u);
    EXPECT_EQ(soundFrames("SOUND_DOG").size(), 2u);
    EXPECT_EQ(soundFrames("SOUND_JUMP").size(), 4u);
}

TEST_F(Doctor, SheRefusesNoDressUntilTheFirstFiveReactionsAreUsedUp) {
    reachTheDressUp();
    // Waits for the normal clip after each tap, so that one reaction is over before the next dress
    // goes on.
    const auto tryOn = [this](int times) {
        while (times--) run("tap dress1\nawait clip VinkaDoctorNormal_Doctor");
    };
    tryOn(5);
    EXPECT_THAT(soundsSince(0), Not(Contains("SOUND_NO")));
    // Twelve tries in all by now, and the counts below cover the first five too.
    tryOn(7);
    EXPECT_EQ(soundFrames("SOUND_NO").size(), 1u);
    EXPECT_EQ(soundFrames("SOUND_WOW").size(), 1u);
}

TEST_F(Doctor, AReusedClipDropsAnOldHueButTheNextVisitKeepsTheLastOne) {
    reachTheDressUp();
    run(R"(tap dress1_1
           tap dress1
           await clip VinkaDoctorNormal_Doctor
           expect topMC.objMC hue=0
           tap dress1_2
           tap btnHome
           await module Welcome_Plumdash
           open DoctorDressup)");
    // The module was left and opened again, so this works on a new root object; the hue of 70 can
    // only have outlived the old one.
    reachTheDressUp();
    run("expect topMC label=default\nexpect topMC.objMC hue=70\ntap btnReset\nexpect topMC.objMC "
        "hue=0");
}

TEST_F(Doctor, EveryToolMakesDollyWellAndBringsTheClinicIcon) {
    const char* const heard[] = {"SOUND_INJECTION",
                                 "SOUND_HEARTBEAT",
                                 "SOUND_DOLLY_FOLLOWED_PRESCRIPTION",
                                 "SOUND_VINKA_SMILE",
                                 "SOUND_ITS_TIME_TO_TREAT_DOLLY",
                                 "SOUND_SHE_DOESNT_HAVE_FEVER"};
    for (int tool = 1; tool <= 6; ++tool) {
        SCOPED_TRACE(tool);
        // Remembered for each round, because the sounds of earlier tools would otherwise satisfy
        // the checks below.
        const int64_t start = player.frame();
        root().createStep2();
        run("await btnPatient\ntap btnPatient\ntap btn" + std::to_string(tool) + R"(
            tap btnPatient
            tap dollyHit
            await label hand doll
            tap dollyHit
            await Icon
            expect dolly visible=1 label=well)");
        EXPECT_THAT(soundsSince(start), Contains(heard[tool - 1]));
        EXPECT_THAT(soundsSince(start),
                    Contains(tool == 3 ? "SOUND_LETS_VISIT_CLINIC" : "SOUND_DOLLY_IS_WELL"));
    }
    const auto ticks = soundFrames("SOUND_COUNTDOWN");
    // Over all six rounds there are just two ticks, ten frames apart.
    EXPECT_THAT(ticks, ElementsAre(ticks.at(0), ticks.at(0) + 10));
    // Reads what the last round, tool 6, left on the screen.
    run("expect feverText label=fever102");
}

TEST_F(Doctor, EveryTreatmentOfEveryPetEndsInThanks) {
    reachTheClinic();
    for (int number = 1; number <= 6; ++number) {
        const std::string pet = "pet" + std::to_string(number);
        run("tap petHit\ntap " + pet + "\ntap btnClinic");
        for (const std::string tool : {"medicine", "thermometer", "injection"}) {
            run("tap " + tool + "\ntap petHit\nexpect pet label=" + pet + "_" + tool);
            run("await label pet " + pet + "_normal\nexpect touchable " + tool);
        }
    }
    // Six pets with three tools each: 6 * 3 = 18, so no treatment may go without thanks or be
    // thanked twice.
    EXPECT_EQ(thanks(), 18u);
}

TEST_F(Doctor, ListeningEndsEvenWhenTwoTapsShareAFrame) {
    reachTheClinic();
    // Taps with no wait between them fall into the same frame. The last pair must end the
    // listening once, with one thanks, and give the stethoscope back.
    run(R"(tap stetoscope
           tap 150 470
           tap 150 470
           tap 150 470
           tap 150 470
           wait 2
           tap medicine
           expect medicine visible=1
           expect pet label=pet1_stetoscope_1
           tap 150 470
           tap 150 470
           wait 1
           expect pet label=pet1_normal
           expect touchable stetoscope)");
    EXPECT_EQ(thanks(), 1u);
}

TEST_F(Doctor, OnlyAStethoscopePutOnTheHeartHearsItAtOnce) {
    reachTheClinic();
    // On this spot the heartbeat comes on the eighth frame: still silent after seven, heard after
    // one more. The lower spot, tried next, needs no wait.
    run("tap stetoscope\ntap 150 390\nwait 7\nexpect no sound SOUND_HEARTBEAT");
    run("wait 1\nexpect sound SOUND_HEARTBEAT");
    reachTheClinic();
    run("tap stetoscope\ntap 150 490\nexpect sound SOUND_HEARTBEAT");
}

TEST_F(Doctor, TheHandKeepsShowingWhereToCarryHerAfterAStrayPress) {
    reachTheClinic();
    run(R"(await label bubbleV.hint gotoPatientpet1
           await label bubbleV canAct
           tap vinkaMC
           tap medicine
           wait 1
           expect hand frame=12)");
}

TEST_F(Doctor, ThanksWhileSheIsCarriedShowNoSecondVinka) {
    reachTheClinic();
    run(R"(await label bubbleV.hint gotoPatientpet1
           await label bubbleV canAct
           tap medicine
           tap petHit
           tap vinkaMC
           await label pet pet1_normal
           tap btnNext)");
    EXPECT_EQ(thanks(), 1u);
    // The pose node must stay empty, or a second figure would show beside the one being carried.
    EXPECT_TRUE(player.node("pose").children().empty());
    EXPECT_FALSE(shell().comeToSelection);
}

TEST_F(Doctor, BothCamerasFillTheSameSlotsEachAtItsOwnScale) {
    reachTheDressUp();
    // Two photos here and one in the clinic; after that third one the camera takes no more taps.
    run("await btnCamera\ntap btnCamera\ntap btnCamera");
    reachTheClinic();
    run("await btnCamera\ntap btnCamera\nexpect no touchable btnCamera");
    const auto& slots = shell().photos.slots(shell::Profession::doctor);
    // The scales differ by only 0.01, yet enough to tell which screen filled which slot.
    EXPECT_FLOAT_EQ(slots[1].scale, 0.4f);
    EXPECT_FLOAT_EQ(slots[2].scale, 0.39f);
}

TEST_F(Doctor, DeskPropsComeBackAfterUse) {
    reachTheClinic();
    // Each prop comes back in its own way: the pad when the phone is tapped, the glass after the
    // drinking, the mask only four frames after a tap on vinkaMC.
    run(R"(tap writingPad
           expect writingPad visible=0
           tap phone
           expect writingPad visible=1
           await sound SOUND_DR_VINKA
           tap waterGlass
           tap 210 200
           await sound SOUND_WATER_DRINK
           await waterGlass
           tap vinkaMask
           tap 210 200
           await clip VinkaDoctorMaskNormal_Doctor
           expect vinkaMask visible=0
           tap vinkaMC
           wait 4
           expect vinkaMask visible=1)");
}

TEST_F(Doctor, ThePatientPanelSwallowsPressesAndTheBackKeyClosesIt) {
    reachTheClinic();
    run(R"(tap petHit
           tap 432 724
           tap pet3
           wait 250
           expect no sound SOUND_DOG_SNIFF
           back
           expect no patientPanel
           expect sound SOUND_DOG_SNIFF
           expect pet label=pet3_normal)");
    // The first back key was used up by closing the panel; only the second one leaves for the
    // selection.
    EXPECT_FALSE(shell().comeToSelection);
    run("back\nawait module Selection_Plumdash");
}

}  // namespace
}  // namespace doctor
