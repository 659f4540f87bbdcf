/*
 * Runs the game on a headless host over a temporary folder of packs and checks how the shell loads
 * modules, tears them down, routes the back key and survives errors. The fixture puts a spy in
 * place of every module; the spies write the calls they get into a log kept in the shell's memory,
 * and the tests compare its order. Nothing moves by itself: a test steps the stage and pumps the
 * host, and what it may expect depends on how many steps it has made. Other modules throw at a
 * point chosen through that same memory, while one test runs the real game from a script instead.
 */
#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/graphics.h"
#include "game_test.h"
#include "hosts/headless/headless_host.h"
#include "kit/module_root.h"

namespace shell {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

// A module that shows nothing, and notes what the shell asks of it.
class Spy : public kit::ModuleRoot {
public:
    using ModuleRoot::ModuleRoot;
    void setPortal(const std::string& code) override { note(code); }
    void removeListeners() override { note("listeners"); }
    void clearGraphics() override { note("graphics"); }
    void stopAllSounds() override { note("sounds"); }
    void onBackPressed_Game() override { note("back"); }

private:
    void startGame() override { note("start"); }
    // The log belongs to the shell, not to the spy, so it outlives a module and holds the teardown
    // of one and the start of the next in a single sequence.
    void note(const std::string& entry) { shell().memory<Log>().push_back(entry); }
};

// The order of the members matters: the host is built from the path of the folder, and the game,
// which is given the host, is destroyed before both.
struct TheShell : testing::Test {
    hosts::TemporaryFolder packs;
    hosts::HeadlessHost host{{.gpu = false, .packs = packs.path()}};
    std::optional<app::Game> game;

    TheShell() {
        std::filesystem::copy(hosts::shippedPacks() / "shell.pack", packs.path());
        for (const char* name : {"menu", "selection", "gallery", "chef", "police_story"}) {
            // Each pack has no content but bears the running build. Modules outside this list,
            // such as the doctor, have no pack here, so loading them fails.
            const engine::Pack empty{.module = name, .build = std::string(engine::packBuild())};
            writePack(name, empty.encode());
        }
        launch();
    }

    void writePack(const std::string& name, const engine::Bytes& bytes) {
        hosts::replaceWhole(packs.path() / (name + ".pack"), bytes);
    }
    // Starts a new game, and with it a new shell and empty memory, on the same host and folders.
    // Errors and stored files therefore carry over from one launch to the next.
    void launch(Registry changes = {}) {
        Registry spies;
        for (size_t i = 0; i < gamelist.size(); ++i) spies[static_cast<Movie>(i)] = create<Spy>;
        // merge() moves in only the keys that are absent, so a module passed in by the test wins
        // over the spy for the same key.
        changes.merge(spies);
        game.emplace(host, 1, changes);
        host.pump();
    }
    // Pumps the host after every step rather than once a frame, so that what the host has pending
    // is handled between steps.
    void frames(int count) {
        for (int step = 0; step < count * engine::kStepsPerFrame; ++step) {
            game->stage().step();
            host.pump();
        }
    }
    // The frame that follows lets a first load finish. Tests that want the loading screen itself
    // call loadGame() directly.
    void load(Movie movie) {
        shell().loadGame(movie);
        frames(1);
    }
    void tapStart() {
        game->stage().pointer().press(0, {240, 620});
        game->stage().pointer().release(0, {240, 620});
    }
    // Needs a game whose shell came up; after a failed launch the pointer is null.
    Shell& shell() { return *game->shell(); }
    Log& log() { return shell().memory<Log>(); }
    bool traced(const char* kind, const char* what) {
        return std::count(host.events.begin(), host.events.end(),
                          hosts::HeadlessHost::Event{kind, what});
    }
};

TEST_F(TheShell, StartsWithJingleAndPreloaderAndTheButtonWorksOnlyAtTheEnd) {
    // The counts add up: the jingle starts in frame 4 and the preloader appears in frame 140.
    frames(3);
    EXPECT_FALSE(traced("sound", "SOUND_ORVANTA"));
    frames(1);
    EXPECT_TRUE(traced("sound", "SOUND_ORVANTA"));
    frames(135);
    EXPECT_FALSE(traced("screen", "Preloader"));
    frames(1);
    EXPECT_TRUE(traced("screen", "Preloader"));

    // This is frame 298, one too early for the button, so the tap does nothing. In frame 299 two
    // taps come in a row, yet the log must show a single start.
    frames(158);
    tapStart();
    EXPECT_EQ(shell().gameState, GameState::preloader);
    frames(1);
    tapStart();
    tapStart();
    frames(1);
    EXPECT_THAT(log(), ElementsAre("start", "GP"));
}

TEST_F(TheShell, VinkaDancesOnWhileTheStartButtonWaits) {
    // Well past frame 299, from which the button can be tapped.
    frames(500);
    const int before = shell().clip("bar1").currentFrame();
    frames(5);
    EXPECT_NE(shell().clip("bar1").currentFrame(), before);
}

TEST_F(TheShell, TearsDownInOrderAndReadsEachPackOnce) {
    load(Movie::menu);
    load(Movie::selection);
    // With the file gone, the menu can come back only from what the shell kept of its first
    // reading.
    std::filesystem::remove(packs.path() / "menu.pack");
    log().clear();
    shell().loadGame(Movie::menu);
    // No frame has been stepped since loadGame(): a pack already read is loaded within the call.
    // The first three entries come from the selection, the last two from the new menu.
    EXPECT_THAT(log(), ElementsAre("listeners", "graphics", "sounds", "start", "GP"));
    EXPECT_FALSE(shell().find("mc"));
}

TEST_F(TheShell, RoutesTheBackKey) {
    const struct {
        Movie from;
        std::function<void()> state;
        Movie to;
        // Whether the key is handed to the module, which then stays, instead of being handled by
        // the shell. The second menu row has neither: during a transition the key is dropped.
        bool reachesModule = false;
    } routes[] = {
        {Movie::menu, [] {}, Movie::menu, true},
        {Movie::menu, [&] { shell().loadedObject()->TRANSITION_IS_PLAYING = true; }, Movie::menu},
        {Movie::selection, [] {}, Movie::menu},
        {Movie::gallery, [] {}, Movie::menu},
        {Movie::chef, [&] { shell().gameState = GameState::play; }, Movie::chef, true},
        {Movie::chef, [&] { shell().levelupDone = true; }, Movie::chef, true},
        {Movie::policeStory, [] {}, Movie::selection},
        {Movie::chef, [] {}, Movie::selection},
    };
    // All rows share one shell, so load() must also undo the state set by the row before. If
    // levelupDone stayed set, the last chef row would stay in its module instead of going to the
    // selection.
    for (const auto& route : routes) {
        load(route.from);
        route.state();
        game->stage().backKey();
        EXPECT_EQ(shell().moduleToLoad, route.to) << &route - routes;
        EXPECT_EQ(log().back() == "back", route.reachesModule) << &route - routes;
    }
}

TEST_F(TheShell, TheLoadingScreenAnswersTheBackKeyWithAFlash) {
    shell().loadGame(Movie::gallery);
    game->stage().backKey();
    // Steps the stage without pumping the host, so the loading screen is still up when the flash
    // has run out and the alpha is back at 1.
    for (int step = 0; step < 6; ++step) game->stage().step();
    EXPECT_EQ(shell().child("mc").alpha, 1);
    EXPECT_EQ(shell().moduleToLoad, Movie::gallery);
}

TEST_F(TheShell, AsksBeforeLeavingFromTheSplash) {
    // Refusing comes first, as it must leave the game running and able to ask again.
    for (const bool yes : {false, true}) {
        game->stage().backKey();
        EXPECT_EQ(host.questions.back().message, "Do you really want to exit?");
        host.answer(yes);
        host.pump();
        EXPECT_EQ(host.exited, yes);
    }
}

TEST_F(TheShell, AFailedLoadIsReportedAndTheBackKeyLeadsOut) {
    // Spoils the menu before its first load, since a pack once read would not be read again. The
    // doctor's load fails first, then the back key tries the menu and that fails too, hence two
    // equal errors. With no menu to go to, the next back key asks whether to leave.
    writePack("menu", {1, 2, 3});
    load(Movie::doctor);
    game->stage().backKey();
    frames(1);
    EXPECT_THAT(host.errors,
                ElementsAre("Cannot load the specified file.", "Cannot load the specified file."));
    EXPECT_TRUE(shell().find("mc"));
    game->stage().backKey();
    EXPECT_TRUE(host.asking());
}

// Its art lacks what its code names.
class Broken : public Spy {
public:
    // The chef's pack is empty, so looking up the clip throws out of the constructor and the shell
    // never gets a module to hold.
    Broken(Shell& shell, engine::Assets assets) : Spy(shell, assets) {
        add<engine::Clip>(assets, "Missing");
    }
};

TEST_F(TheShell, AModuleThatCannotBeMadeIsAFailedLoadAndTheBackKeyLeadsToTheMenu) {
    launch({{Movie::chef, create<Broken>}});
    load(Movie::chef);
    EXPECT_THAT(host.errors,
                ElementsAre("no clip named Missing", "Cannot load the specified file."));
    EXPECT_TRUE(shell().find("mc"));
    EXPECT_FALSE(shell().loadedObject());
    game->stage().backKey();
    frames(1);
    EXPECT_EQ(shell().moduleToLoad, Movie::menu);
    EXPECT_TRUE(shell().loadedObject());
}

// Throws from the place that the shell's memory names, once it is there.
enum class Fault { none, frame, timer, click, back, deactivation, drawing };
// The step of the teardown that throws as well, if any.
struct Teardown {
    std::string throws;
};
// Counted by a timer of the shell's own that is due in the same steps as the module's.
struct Ticks {
    int count = 0;
};

// Throws at one chosen point at a time. A fresh memory has to read as Fault::none, because load()
// steps a frame before most tests choose the fault.
class Faulty : public Spy {
public:
    Faulty(Shell& shell, engine::Assets assets) : Spy(shell, assets) {
        onFrame([this] { raise(Fault::frame); });
        every(0.1f, [this] { raise(Fault::timer); });
        // Registered on the shell and capturing only the shell, so it can go on counting after
        // this module is destroyed.
        shell.every(0.1f, [&shell] { ++shell.memory<Ticks>().count; });
        auto& button = add<engine::Shape>(stage(), "button");
        // Covers the whole stage so that tapStart() hits it.
        button.fillRect(engine::kStage, {1, 1, 1});
        button.onClick([this](auto&) { raise(Fault::click); });
    }
    void onBackPressed_Game() override { raise(Fault::back); }
    void handleDeactive() override { raise(Fault::deactivation); }
    void drawOwn(const engine::Brush&) const override { raise(Fault::drawing); }
    // Logs before it may throw, so the log shows that a step was tried even when it failed.
    void removeListeners() override { Spy::removeListeners(), tearDown("listeners"); }
    void clearGraphics() override { Spy::clearGraphics(), tearDown("graphics"); }
    void stopAllSounds() override { Spy::stopAllSounds(), tearDown("sounds"); }

private:
    void raise(Fault here) const {
        if (shell().memory<Fault>() == here) throw std::runtime_error("broken");
    }
    void tearDown(const std::string& step) const {
        if (shell().memory<Teardown>().throws == step) throw std::runtime_error("torn");
    }
};

TEST_F(TheShell, AnErrorDuringPlayEndsTheModuleAsAFailedLoadAndTheGameGoesOn) {
    const struct {
        Fault fault;
        std::function<void()> meet;
    } faults[] = {
        {Fault::frame, [&] { frames(1); }},
        {Fault::timer, [&] { frames(3); }},
        {Fault::click, [&] { tapStart(); }},
        {Fault::back, [&] { game->stage().backKey(); }},
        {Fault::deactivation, [&] { game->stage().setActive(false); }},
        {Fault::drawing,
         [&] {
             engine::DrawList list;
             game->stage().draw(list);
             EXPECT_FALSE(list.empty());  // the loading screen, drawn in its place
         }},
    };
    for (const auto& [fault, meet] : faults) {
        const auto row = testing::Message() << "fault " << static_cast<int>(fault);
        // A new launch gives each row its own memory, but the host keeps its errors, which are
        // cleared next.
        launch({{Movie::chef, create<Faulty>}});
        host.errors.clear();
        load(Movie::chef);
        shell().gameState = GameState::play;  // so that the back key reaches the module
        // Set after load(), whose own frame would otherwise set off the frame fault too early.
        shell().memory<Fault>() = fault;
        log().clear();
        meet();
        frames(1);
        EXPECT_THAT(host.errors, ElementsAre("broken", "Cannot load the specified file.")) << row;
        // One entry for each step proves that the teardown ran in full and just once.
        EXPECT_THAT(log(), ElementsAre("listeners", "graphics", "sounds")) << row;
        EXPECT_FALSE(shell().loadedObject()) << row;
        EXPECT_TRUE(shell().find("mc")) << row;
        EXPECT_FALSE(host.failed()) << row;
        const int ticks = shell().memory<Ticks>().count;
        // The shell's own timer must still be counting, even where the module's timer threw in the
        // same step.
        frames(4);
        EXPECT_GT(shell().memory<Ticks>().count, ticks) << row;

        // Undoes the deactivation row; the other rows are active already.
        game->stage().setActive(true);
        game->stage().backKey();
        frames(1);
        EXPECT_EQ(shell().moduleToLoad, Movie::menu) << row;
        EXPECT_TRUE(shell().loadedObject()) << row;
        EXPECT_FALSE(shell().find("mc")) << row;
        shell().memory<Fault>() = Fault::none;
    }
}

TEST_F(TheShell, ATeardownThatThrowsAsWellStillEndsTheModuleAndItsSounds) {
    for (const char* step : {"listeners", "graphics", "sounds"}) {
        launch({{Movie::chef, create<Faulty>}});
        host.errors.clear();
        load(Movie::chef);
        // The spy's stopAllSounds() only logs, so this voice plays on when another step throws. It
        // falls silent only in the "sounds" row, where the shell steps in.
        shell().soundController().playSound({"SOUND_ORVANTA"});
        shell().memory<Teardown>().throws = step;
        shell().memory<Fault>() = Fault::frame;
        log().clear();
        frames(1);
        EXPECT_THAT(host.errors, ElementsAre("broken", "torn", "Cannot load the specified file."))
            << step;
        EXPECT_THAT(log(), ElementsAre("listeners", "graphics", "sounds")) << step;
        EXPECT_FALSE(shell().loadedObject()) << step;
        EXPECT_FALSE(host.failed()) << step;
        // Its own way of stopping them failed, so every voice stops.
        EXPECT_EQ(game->stage().mixer().playing().empty(), step == std::string("sounds")) << step;

        game->stage().backKey();
        frames(1);
        EXPECT_EQ(shell().moduleToLoad, Movie::menu) << step;
        EXPECT_TRUE(shell().loadedObject()) << step;
    }
}

TEST_F(TheShell, WhenTheMenuOrTheStartScreensFailBackAsksToLeaveAndAFailingLoadingScreenEndsIt) {
    launch({{Movie::menu, create<Faulty>}});
    // Set before the load this time, so the frame inside load() is the one that fails. Back cannot
    // lead to the menu from here, so it asks to leave.
    shell().memory<Fault>() = Fault::frame;
    load(Movie::menu);
    EXPECT_FALSE(shell().loadedObject());
    game->stage().backKey();
    EXPECT_TRUE(host.asking());
    EXPECT_FALSE(host.failed());

    // A throw from the failed state itself leaves nothing to show.
    shell().child("mc").onFrame([] { throw std::logic_error("worse"); });
    frames(1);
    EXPECT_TRUE(host.failed());
    EXPECT_EQ(host.errors.back(), "Cannot load the specified file.");
}

struct WholeGame : GameTest {};

// The real map, playing by itself, throws at its first sound: a device that fails as it is told.
TEST_F(WholeGame, AThrowInAModulesStepEndsItAndTheGamePlaysOn) {
    run("open Selection_Plumdash\nawait screen KXSelectionScreen");
    auto& host = player.host();
    // Wraps the host's own trace handler, kept in note. The flag is cleared by the first sound
    // event alone, so that one throws and every later event is passed on as before.
    host.onTrace = [note = host.onTrace, armed = true](const auto& event) mutable {
        if (event.kind == "sound" && std::exchange(armed, false))
            throw std::runtime_error("broken");
        note(event);
    };
    run("wait 300");
    EXPECT_THAT(host.errors, ElementsAre("broken", "Cannot load the specified file."));
    EXPECT_FALSE(shell().loadedObject());
    // Here the module is a real one, so the sounds it started must be gone as well.
    EXPECT_TRUE(player.stage().mixer().playing().empty());
    run("back\nawait module Welcome_Plumdash\nawait btnPlay\ntap btnPlay\nawait screen "
        "KXSelectionScreen");
    EXPECT_FALSE(host.failed());
}

TEST_F(TheShell, EndsInFailureWithoutAShellPackOfItsOwnBuild) {
    // Decoded before the loop overwrites the file. The three cases are bytes that are no pack, a
    // sound pack of another build, and a pack of the right build made for a different module.
    auto otherBuild = *engine::Pack::decode(*hosts::readWhole(packs.path() / "shell.pack"));
    otherBuild.build = "another";
    const engine::Bytes unusable[] = {
        {1, 2, 3}, otherBuild.encode(), *hosts::readWhole(packs.path() / "menu.pack")};
    for (const engine::Bytes& bytes : unusable) {
        writePack("shell", bytes);
        // The host outlives the launches, so the failure of the row before has to be cleared for
        // failed() to say something about this one.
        host.reset();
        host.errors.clear();
        launch();
        EXPECT_TRUE(host.failed()) << &bytes - unusable;
        // The game object exists without a shell, so shell() and log() must not be used here.
        EXPECT_FALSE(game->shell());
        EXPECT_THAT(host.errors, ElementsAre("Cannot load the specified file."));
    }
}

TEST_F(TheShell, IsSilentInTheBackground) {
    // The jingle starts in frame 4, so after five frames there is a voice at index 0.
    frames(5);
    // Clears the flag while checking it, so that finding it set at the end proves that coming back
    // to the foreground set it again.
    EXPECT_TRUE(std::exchange(host.keptAwake, false));
    game->stage().setActive(false);
    // The voice is muted but stays in the list, which lets it be heard again at volume 1
    // afterwards.
    EXPECT_EQ(game->stage().mixer().playing().at(0).volume, 0);
    game->stage().setActive(true);
    EXPECT_EQ(game->stage().mixer().playing().at(0).volume, 1);
    EXPECT_TRUE(host.keptAwake);
}

TEST_F(TheShell, OnlyTheTutorialFlagSurvivesARestartAndADamagedStoreIsAFirstRun) {
    EXPECT_FALSE(host.readFile("gamedata117"));
    shell().showTutorial = false;
    // Added only to show that it is gone after the relaunch, while the flag saved beside it is
    // kept.
    shell().photos.add(Profession::chef, {std::make_shared<engine::Image>()});
    shell().updateSharedObject();
    launch();
    EXPECT_FALSE(shell().showTutorial);
    EXPECT_FALSE(shell().photos.slots(Profession::chef)[0].image);

    for (const std::string damaged :
         {"", "{\"tutorial\":fal", "{\"tutorial\":0}", "[false]", "\xff\xfe"}) {
        host.writeFile("gamedata117", {damaged.begin(), damaged.end()});
        launch();
        EXPECT_TRUE(shell().showTutorial) << damaged;
    }

    // Far larger than it ever writes, and too large to be read at all.
    std::string large = "{\"tutorial\":false}";
    // Padding with spaces keeps the JSON valid with the flag at false, so a tutorial that shows
    // again can only be due to the size.
    large.resize(5000, ' ');
    host.writeFile("gamedata117", {large.begin(), large.end()});
    launch();
    EXPECT_TRUE(shell().showTutorial);
    // Stretches the file to 2^40 bytes, one tebibyte, which a launch could not read into memory
    // whole; the size has to be checked first.
    std::filesystem::resize_file(host.dataFolder() / "gamedata117", uintmax_t{1} << 40);
    launch();
    EXPECT_TRUE(shell().showTutorial);
}

}  // namespace
}  // namespace shell
