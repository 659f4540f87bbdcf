// What the module has, but play never opens.
#include "police.h"
#include "professions/police/dressup/dress_up.h"
#include "professions/police/dressup/effects.h"
#include "professions/police/more_games.h"
#include "professions/police/station/jail_screen.h"
#include "professions/police/station/outside_screen.h"
#include "professions/police/station/thief_selection.h"

namespace {

using namespace police;

struct Unwired : Police {
    // The colour of the last stroke that the root has been given, as 0xRRGGBB; -1 for none.
    int signedIn() {
        const engine::DrawList drawing = root().signatureMC->drawing();
        if (drawing.empty()) return -1;
        // The last quad belongs to the newest stroke; std::get throws if the last thing drawn is
        // of another kind.
        const engine::Color color = std::get<engine::draw::Quad>(drawing.back()).color;
        const auto byte = [](float channel) {
            return static_cast<int>(std::lround(channel * 255));
        };
        // Channels run from 0 to 1, so a red of 28/255 rounds to 28, or 0x1C, and lands in the top
        // byte.
        return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
    }
};

TEST_F(Unwired, ThePadDrawsErasesAndLeadsToTheChaseOfTheFirstThief) {
    openDressUp();
    run("await dress1");
    screen<KXPoliceProffession>().createSignature();
    // The eraser clears the pad at once and is no drawing tool: a stroke made after it shows, in
    // black until a colour is tapped.
    run("await eraser\ntap eraser\ndrag 100 400 300 60 6");
    EXPECT_EQ(signedIn(), 0x000000);
    // Erasing keeps the chosen colour, which the next stroke shows.
    run("tap color4\ntap eraser");
    EXPECT_EQ(signedIn(), -1);
    run("drag 100 400 300 500 4");
    EXPECT_EQ(signedIn(), 0x1C843B);
    run("tap btnNext\nawait btnHome\nexpect thief1 label=btn1\nawait iconP");
}

TEST_F(Unwired, InTheStreetThePadFreezesTheSceneAndItsNextDoesNothing) {
    having(3).createPoliceOutsideScreen();
    run("wait 102");
    screen<PoliceOutsideScreen>().createSignature();
    run("await eraser\ntap color4\ndrag 100 400 300 500 4\ntap btnNext\nwait 200\nexpect eraser");
    // The same button gives 0x1C843B on the dress-up's pad.
    EXPECT_EQ(signedIn(), 0x00FFFF);
    EXPECT_THAT(framesOf("SOUND_CAUGHTYOU_POLICE"), IsEmpty());
}

TEST_F(Unwired, AnEffectPlaysOnceAndTakesNoTouch) {
    openDressUp();
    for (const std::string symbol : {"ApplyEffect1", "ApplyEffect2", "ApplyEffect3"}) {
        Clip& effect = screen<Screen>().addClip(symbol);
        setPosOfEffect(effect, Slot::shoes);
        // Started on frame 2, the effect must be back on frame 1 and stopped after the 24 frames
        // waited below.
        effect.gotoAndPlay(2);
        run("wait 10\nexpect no touchable " + symbol + "\nwait 14");
        run("expect " + symbol + " frame=1 playing=0 x=210 y=645");
    }
}

TEST_F(Unwired, TheDoorsLeadOn) {
    having(1);
    screen<KXPoliceProffession>().closeTheDoor();
    run("await btn1");
    screen<ThiefSelection>().openTheDoor();
    // The buttons take no touch while the door opens, and 5 frames later they do.
    run("expect no touchable btn1\nwait 5\nexpect touchable btn1");
    root().createJailScreen();
    run("await btnNext");
    screen<JailScreen>().closeTheDoor();
    run("await module Selection_Plumdash");
}

TEST_F(Unwired, AnAutoPanCountsFromTheNextVisit) {
    openDressUp();
    // The current visit still shows the pan after this call; only opening the module again turns
    // it off.
    root().autoScroll();
    EXPECT_TRUE(root().showsAutoPan());
    openDressUp();
    EXPECT_FALSE(root().showsAutoPan());
}

TEST_F(Unwired, MoreGamesOpensItsPage) {
    openDressUp();
    shell().links().playmoregamesURLRequest = "https://example.org/more";
    screen<Screen>().add<MoreGames>(root()).moveTo({240, 100});
    run("wait 5\ntap MoreGames");
    // The host keeps a list of the links it is asked to open, so one entry means that the tap
    // opened the page once.
    EXPECT_THAT(player.host().links, SizeIs(1));
}

}  // namespace
