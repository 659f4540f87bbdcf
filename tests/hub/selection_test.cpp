/*
 * Plays the map on which a child chooses a profession, and checks its greeting, its dragging, its
 * tutorial, Vinka's prompts and the mother's visit. What the map does on opening depends on flags
 * in the shell, so the fixture sets showTutorial, or selectedProf and comeToSelection, before it
 * enters. A choice shows in the shell's game state and moduleToLoad. Timings are taken from the
 * frames at which screens, clips and sounds began, and a volume of -1 is expected of a sound that
 * should be over.
 */
#include "hub.h"

namespace {

using shell::Movie;
using shell::Profession;

struct Map : Hub {
    void enter() { run("open Selection_Plumdash\nawait screen KXSelectionScreen"); }
    void enterOpenMap() {
        shell().showTutorial = false;
        enter();
        // The hand pointing at the police station marks the end of the greeting; before that the
        // map takes no touches.
        run("await label hand police");
    }
    void comeBackFrom(std::optional<Profession> profession) {
        shell().selectedProf = profession;
        shell().comeToSelection = true;
        enter();
    }
    // Presses the police station, wobbles sideways that often and lets go.
    void tapPolice(int moves) {
        const engine::Point point = player.node("police").toStage({});
        player.press(point);
        // Five units a move, and only sideways, so the map itself has no reason to scroll.
        for (int i = 1; i <= moves; ++i) player.move({point.x + 5 * i, point.y});
        player.release();
    }
    bool onMap() { return shell().gameState == shell::GameState::selection; }
};

TEST_F(Map, IsClosedUntilTheGreetingHasEnded) {
    shell().showTutorial = false;
    enter();
    const int64_t start = player.framesOf("screen", "KXSelectionScreen").back();
    // Waits up to frame 14 of the screen, however many frames enter() has used already.
    player.wait(start + 14 - player.frame());
    // The tap and the drag made during the greeting must change nothing: the map stays at -400 and
    // the hand at its first frame.
    run(R"(expect doorOpen
           wait 1
           expect no doorOpen
           await vinkaMC frame=62
           tap police
           drag 240 200 240 400 2
           expect mainMC y=-400
           expect hand frame=1
           await label hand police)");
    EXPECT_THAT(soundFrames("SOUND_DOOROPEN_SELECTION"), ElementsAre(start + 10));
    EXPECT_EQ(volumeOf("MUSIC_SELECTION"), 60);
    run("deactivate\nactivate");
    // The greeting holds the music at 60; with it over, the music comes back from the pause at 70.
    EXPECT_EQ(volumeOf("MUSIC_SELECTION"), 70);
}

TEST_F(Map, EachPlaceLeadsToItsModuleWithAFarewellThatRingsOn) {
    const std::tuple<std::string, Movie, const char*> places[] = {
        {"police", Movie::policeStory, "SOUND_GOPOLICE"},
        {"farmer", Movie::farmer, "SOUND_GOFARM"},
        {"chef", Movie::chef, "SOUND_GOCHEF"},
        {"doctor", Movie::doctor, "SOUND_GOCLINIC"},
        {"artist", Movie::artist, "SOUND_VISITARTIST"},
        {"architect", Movie::architect, "SOUND_GOSITE"},
    };
    for (const auto& [name, movie, farewell] : places) {
        SCOPED_TRACE(name);
        enterOpenMap();
        // A place beyond the stage's edge has no touch point, so the map is first pulled down to
        // its upper end.
        if (!player.touchPoint(name)) run("drag 240 100 240 400 4\nawait mainMC y=0");
        run("tap " + name + "\nwait 10");
        EXPECT_EQ(shell().moduleToLoad, movie);
        // The names are indexed by the value of Profession, so both must keep the same order.
        EXPECT_EQ(shell::kProfessionNames[static_cast<size_t>(*shell().selectedProf)], name);
        // Ten frames after the tap the farewell still sounds in full, while the map's music has
        // gone.
        EXPECT_EQ(volumeOf(farewell), 100);
        EXPECT_EQ(volumeOf("MUSIC_SELECTION"), -1);
    }
}

TEST_F(Map, TellsATapFromADrag) {
    // The moves of each touch in turn, and whether the last one chooses.
    const std::pair<std::vector<int>, bool> cases[] = {
        {{1}, true}, {{2}, false}, {{2, 9}, true}, {{2, 10}, false}, {{12, 0}, true}};
    // On a fresh map one move (5 units) is still a tap and two (10 units) are a drag. A later
    // touch has more room: nine moves choose, ten do not. Entering anew for each case makes its
    // first touch a first one again.
    for (const auto& [touches, chooses] : cases) {
        enterOpenMap();
        for (const int moves : touches) tapPolice(moves);
        EXPECT_EQ(onMap(), !chooses) << testing::PrintToString(touches);
    }
}

TEST_F(Map, FollowsTheFingerOnlyBetweenItsEnds) {
    enterOpenMap();
    // The press at 200 finds the map at -400, its lower end, so moving up to 150 does nothing and
    // 500 gives -400 + 300 = -100. At 605, 405 below the press, the map does not follow and stays
    // at -100; 604 takes it to 2, just past its end, and the release lets it settle at 0.
    run(R"(press 240 200
           move 240 150
           expect mainMC y=-400
           move 240 500
           expect mainMC y=-100
           move 240 605
           expect mainMC y=-100
           move 240 604
           expect mainMC y=2
           release
           await mainMC y=0
           drag 240 500 240 300 3
           wait 100
           expect mainMC y=-400)");
}

TEST_F(Map, TheTutorialWaitsForADragAndEndsInALaughAndAHint) {
    enter();
    // Neither a tap nor 200 frames of waiting end the tutorial; the drag of 60 units does. The
    // laugh still runs 23 frames later and has given way to the hint by 25.
    run(R"(await clip Tutorial
           tap police
           wait 200
           expect clip Tutorial
           expect no sound SOUND_SPARKLE_SELECTION
           expect bubbleV frame=1
           drag 240 200 240 260 4
           expect no clip Tutorial
           wait 23
           expect clip VinkaLaugh
           wait 2
           expect clip VinkaExplore
           expect hand frame=1)");
    EXPECT_EQ(volumeOf("SOUND_LAUGH_SELECTION"), -1);
    // A later drag must not make Vinka laugh again, and the map must be open to a choice.
    run("wait 40\ndrag 240 200 240 230 8\nexpect no clip VinkaLaugh\nwait 40\ntap chef");
    EXPECT_EQ(shell().moduleToLoad, Movie::chef);
}

TEST_F(Map, VinkaPromptsAfterSixtyFramesAndNamesThePlaceInTheBubble) {
    const std::map<std::string_view, std::string> visits{
        {"visitpolice", "SOUND_LETSEXPLORE_SELECTION"},
        {"visitfarm", "SOUND_VISITFARM"},
        {"visitchef", "SOUND_VISITCHEF"},
        {"visitclinic", "SOUND_VISITCLINIC"},
        {"visitartist", "SOUND_VISITARTIST"},
        {"visitsite", "SOUND_VISITSITE"}};
    // VinkaNormal is there only while she stands idle, so its going marks the start of a prompt
    // and its return the end.
    const auto standing = [this] { return player.find("VinkaNormal") != nullptr; };
    enterOpenMap();
    std::set<std::string> prompts;
    for (int round = 0; round < 30; ++round) {
        // The round begins as she starts to stand, so the difference below is her whole rest.
        const int64_t rested = player.frame();
        player.waitUntil([&] { return !standing(); }, "a prompt");
        const int64_t start = player.frame();
        EXPECT_EQ(start - rested, 60);
        const std::string prompt = player.node("vinkaMC").children()[0]->asClip()->symbol();
        // A label that the table lacks makes at() throw, which fails the test.
        const std::string visit = visits.at(player.clip("hint").currentLabel());
        // The sounds are compared only after the prompt's end, so that all of them have been
        // noted.
        player.waitUntil(standing, "its end");
        prompts.insert(prompt);
        if (prompt == "VinkaExplore") {
            EXPECT_THAT(soundsSince(start), ElementsAre(visit));
        } else {
            EXPECT_EQ(soundsSince(start).size(), prompt == "VinkaKnockS" ? 4u : 1u);
        }
    }
    // Thirty rounds leave room for each of the three prompts to come up at least once.
    EXPECT_EQ(prompts.size(), 3u);
}

TEST_F(Map, TheMotherAsksAboutEachProfessionAndTheHandShowsTheNext) {
    struct Talk {
        Profession after;
        const char *question, *answer, *lesson, *hand;
    };
    // The hand points to the profession after the one just played; architect is the last, so it
    // points to none.
    const Talk talks[] = {
        {Profession::police, "SOUND_BEINGAPOLICE_SELECTION", "SOUND_YESMOM_SELECTION",
         "SOUND_POLICEPROTECT_SELECTION", "farmer"},
        {Profession::farmer, "SOUND_MOM_DID_U_ENJOY_FARMER", "SOUND_YESMOM_FARMER",
         "SOUND_FARMER_IS_A_TRAINED_PROFSSION", "chef"},
        {Profession::chef, "SOUND_MOM_DID_U_ENJOY_CHEF", "SOUND_VINKA_YES_MOM_CHEF",
         "SOUND_CHEF_IS_A_TRAINED_PROFSSION", "doctor"},
        {Profession::doctor, "SOUND_MOM_DID_U_ENJOY_DOCTOR", "SOUND_VINKA_YES_MOM_DOCTOR",
         "SOUND_VINKA_DOCTORIS", "artist"},
        {Profession::artist, "SOUND_MOM_DID_U_ENJOY_ARTIST", "SOUND_VINKA_YES_MOM_ARTIST",
         "SOUND_VINKA_ARTISTISCREATIVE", "architect"},
        {Profession::architect, "SOUND_MOM_ARC1", "SOUND_VINKA_ARC1", "SOUND_VINKA_ARC2", "none"},
    };
    for (const Talk& talk : talks) {
        comeBackFrom(talk.after);
        run("await clip MomComing");
        const int64_t start = player.frame();
        // The tap on farmer during the laugh must not choose: the visit still runs on to MomGoing.
        run("await clip MomLaugh\ntap farmer\nawait clip MomGoing");
        // 292 frames in all. The player is shared by the six talks, so the latest playing of the
        // question is the one to count from.
        EXPECT_EQ(player.frame() - soundFrames(talk.question).back(), 50 + 66 + 32 + 103 + 17 + 24);
        EXPECT_THAT(soundsSince(start),
                    ElementsAre(talk.question, talk.answer, "SOUND_WHATLEARN_SELECTION",
                                talk.lesson, "SOUND_MOMRIGHT_SELECTION", "SOUND_MOMLAUGH_SELECTION",
                                "SOUND_LAUGH_SELECTION"));
        EXPECT_EQ(volumeOf("SOUND_MOMLAUGH_SELECTION"), -1);
        EXPECT_EQ(volumeOf("SOUND_LAUGH_SELECTION"), -1);
        EXPECT_EQ(player.clip("hand").currentLabel(), talk.hand);
    }
}

TEST_F(Map, TheMothersVisitStaysDueOnlyUntilItHasBegun) {
    // Leaving after 15 frames, before the mother has begun, keeps her visit due for the second
    // entry. Leaving that one in the middle of her talk uses it up, so the third has the usual
    // greeting.
    comeBackFrom(std::nullopt);
    run("wait 15\ntap btnHome");
    enter();
    run("await clip MomWhatLearn\ntap btnHome");
    enter();
    run("await sound SOUND_WELCOMETO_SELECTION");
}

TEST_F(Map, ALaughAfterTheMotherHasGoneEndsToo) {
    comeBackFrom(Profession::chef);
    run(R"(await clip MomGoing
           await bubbleV frame=3
           drag 240 200 240 260 2
           expect clip VinkaLaugh
           wait 25
           expect clip VinkaExplore)");
    EXPECT_EQ(volumeOf("SOUND_LAUGH_SELECTION"), -1);
    // She must have left the stage entirely, by its left side.
    EXPECT_LT(player.node("momMC").stageBounds().right(), 0);
}

}  // namespace
