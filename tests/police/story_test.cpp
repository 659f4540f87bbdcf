/*
 * Watches the police story from the moment its screen appears, which is where framesOf counts
 * from. The tests check when its sounds come, how many knocks each round has, and that going home
 * stops it.
 */
#include "police.h"

namespace {

struct Story : Police {
    Story() { open("PoliceStory", "KXPoliceStory"); }
};

TEST_F(Story, TheThiefStartsTwiceThenRunsAndTheDoorComes) {
    run("await doorMC\nexpect bagMC frame=2\nexpect hand1 frame=2\nexpect vinkaMC x=155");
    EXPECT_THAT(framesOf("SOUND_SHOCK_POLICESTORY"), ElementsAre(44));
    ASSERT_THAT(framesOf("SOUND_THIEFSCARED_POLICESTORY"), ElementsAre(44, 50));
    // With the second cry on frame 50, the later sounds fall on 62, 66 and 105.
    const int64_t again = framesOf("SOUND_THIEFSCARED_POLICESTORY").back();
    EXPECT_THAT(framesOf("SOUND_THIEFRUN_POLICESTORY"), ElementsAre(again + 12));
    EXPECT_THAT(framesOf("SOUND_LETMEREADY_POLICESTORY"), ElementsAre(again + 16));
    EXPECT_THAT(framesOf("SOUND_DRESSUPICONAPPEAR_POLICESTORY"), ElementsAre(again + 55));
}

TEST_F(Story, EveryKnockingHasFourKnocks) {
    for (size_t round = 1; round <= 3; ++round) {
        run("await clip VinkaKnockPS\nawait clip VinkaNormalP");
        EXPECT_THAT(framesOf("SOUND_KNOCKKNOCK_POLICESTORY"), SizeIs(4 * round));
    }
}

TEST_F(Story, HomeDuringHerEntranceEndsIt) {
    // The shock is due on frame 44, so Home comes before it and the later wait of 40 runs past it.
    run(R"(wait 38
           expect no touchable doorMC
           tap btnHome
           expect sound SOUND_CLICK
           await module Welcome_Plumdash
           wait 40
           expect no sound SOUND_SHOCK_POLICESTORY)");
}

}  // namespace
