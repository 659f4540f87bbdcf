/*
 * These tests drive a Player with short scripts and check what it traces, where it stops and what
 * its failures say. The first half plays Toy, a subject small enough for every position and trace
 * line to be known beforehand; a press goes through its one handler, which changes the strip, the
 * set of worn categories or the thing carried. The second half plays the whole game from a
 * temporary copy of the packs, spoiled before the Player is made, since the shell is loaded as the
 * game starts.
 */
#include "tools/play/player.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/pack.h"
#include "tools/play/whole_game.h"

namespace play {
namespace {

using engine::Node;
using engine::PointerEvent;
using testing::HasSubstr;

// The box starts at the node's own origin and moveTo carries it into place, so a tween of x shifts
// the box too. The parent owns the node. A node added later covers its earlier siblings, which the
// order of the calls below relies on.
Node& addBox(Node& parent, const std::string& name, engine::Rect place) {
    Node& node = parent.add<Node>(parent.stage(), name);
    node.moveTo({place.x, place.y});
    node.box = {0, 0, place.width, place.height};
    return node;
}

// A profession in small: take an item of each of eight categories, then carry three tools in
// order to a place that cannot be seen or touched. Every press is traced as a sound.
class Toy : public Subject {
public:
    // The lid spans x 90 to 190 and y 90 to 210. It hides all of buried, which ends at 120, but
    // leaves peeping free from x 190 to 200, so one can be tapped and the other cannot.
    Toy(engine::Host& host, uint32_t seed) : stage_(host, seed) {
        addBox(screen_, "btnHome", {0, 0, 60, 60});
        addBox(screen_, "btnReset", {0, 100, 60, 60});
        addBox(screen_, "btnN", {420, 700, 60, 60}).isButton = true;
        addBox(screen_, "buried", {100, 100, 20, 20});
        addBox(screen_, "peeping", {100, 100, 100, 100});
        addBox(screen_, "lid", {90, 90, 100, 120});
        // Hidden, so `await bowl` runs out of frames; drop() still finds it by its box alone.
        addBox(screen_, "bowl", {300, 300, 50, 50}).visible = false;
        addBox(screen_, "slider", {0, 500, 40, 40}).tween({.x = 200}, 1);
        for (int i = 0; i < 3; ++i) {
            addBox(screen_, "tool" + std::to_string(i), {200.f + 70 * i, 0, 60, 60});
        }
        showStrip();
        // The handler keeps this Toy's address, so a Toy must stay where it was built, as it does
        // behind toy()'s unique_ptr.
        screen_.onPress([this](const PointerEvent& event) { pressed(event); });
    }

    engine::Stage& stage() override { return stage_; }
    // Opening fails for every name, which is how `open Nowhere` gets its message below.
    bool open(const std::string&) override { return false; }
    // Tracing Welcome_Plumdash as a module thus means that play has left for a hub. Any other name
    // counts as a profession, the kind of module that `finish` needs.
    Kind kindOf(const std::string& entry) override {
        return entry == "Welcome_Plumdash" ? Kind::hub : Kind::profession;
    }

private:
    // The strip carries its category in its name, so after one btnN `strip0.item1` is gone and
    // `strip1.item1` has taken its place. The constructor makes the first call while strip_ is
    // still empty.
    void showStrip() {
        strip_.remove();
        strip_ = addBox(screen_, "strip" + std::to_string(category_), {});
        for (int i = 0; i < 6; ++i) {
            addBox(*strip_, "item" + std::to_string(i), {65.f * i, 700, 60, 60});
        }
    }

    // The trace comes first, so that a press which puts something down is recorded like any other.
    // Categories are kept in a set: two items of one category count once.
    void pressed(const PointerEvent& event) {
        const std::string name = event.name();
        stage_.host().trace("sound", name);
        if (name == "btnHome") stage_.host().trace("module", "Welcome_Plumdash");
        if (name == "btnReset") worn_.clear();
        if (name.starts_with("item")) worn_.insert(category_);
        if (name == "btnN") {
            category_ = (category_ + 1) % 8;
            showStrip();
        }
        // This comes before the tools are looked at: with something in hand, a press on another
        // tool puts the first down instead of lifting a second.
        if (stage_.pointer().attached()) return drop(event.position);
        if (name.starts_with("tool") && worn_.size() == 8) {
            // The digit is kept from the tool's name, so tool2 gives carried2, which drop()
            // compares with served_.
            stage_.pointer().attach(addBox(screen_, "carried" + name.substr(4), {0, 0, 20, 20}));
        }
    }

    void drop(engine::Point point) {
        Node& carried = *stage_.pointer().attached();
        // The order of the conditions matters: served_ grows only for a hit with the tool that is
        // due. With served_ at 1, carried2 in the bowl changes nothing and carried1 makes it 2.
        // Since no tool is numbered 3, the level-up button is added once.
        if (screen_.child("bowl").hitsBox(point) &&
            carried.name == "carried" + std::to_string(served_) && ++served_ == 3) {
            addBox(screen_, "btnNextLevelup", {200, 400, 80, 80});
        }
        // Taken away whether it was served or not, so a wrong drop can be tried again from the
        // tool.
        carried.remove();
    }

    engine::Stage stage_;
    // Declared after stage_, whose root it needs; both are ready before the constructor's body
    // adds to the screen.
    Node& screen_ = addBox(stage_.root(), "screen", engine::kStage);
    engine::Ref<Node> strip_;
    std::set<int> worn_;
    int category_ = 0;
    int served_ = 0;
};

// Player is given this function instead of a Toy, so it can build a subject of its own with its
// own host and seed.
std::unique_ptr<Subject> toy(engine::Host& host, uint32_t seed) {
    return std::make_unique<Toy>(host, seed);
}

TEST(Player, TouchesWaitsAndShows) {
    std::ostringstream out;
    Player(toy, {.echo = &out}).run(R"(
        tap screen.peeping    # only a sliver of it is free
        expect sound peeping
        await sound peeping
        tap 10 110
        expect no sound peeping
        await slider
        show slider
        expect slider x=200 y<501 visible=1
        tap btnN
        expect no strip0.item1
        restart
        expect touchable strip0.item1
    )");
    // Both first taps are traced at frame 0, so a tap takes no frame here; waiting for the slider
    // brings the count to 22. The expect lines and the restart write nothing.
    EXPECT_EQ(out.str(),
              "0 sound peeping\n0 sound btnReset\n"
              "22 show slider x=200 y=500 frame=1 label= hue=0 visible=1 clip=\n22 sound btnN\n");
}

TEST(Player, SaysWhichLineCouldNotBeDoneAndWhy) {
    const std::pair<const char*, const char*> failures[] = {
        {"\n# two\njump", "line 3: jump: there is no such command"},
        {"wait", "cut short"},
        {"wait 1 2", "too many words"},
        {"wait -1", "not a count"},
        {"tap nobody", "nothing on the stage is named nobody"},
        {"tap buried", "reaches stage.screen.lid"},
        {"await bowl", "waited 3000 frames"},
        {"tap lid\nawait sound lid\nawait sound lid", "line 3"},
        {"expect lid x=90 y=91", "but y=90"},
        {"expect lid colour=red", "cannot test colour=red"},
        {"expect no lid", "it is on the stage"},
        {"open Nowhere", "not in the movie list"},
    };
    // A new Player for each row, so that no press or frame carries over.
    for (const auto& failure : failures) {
        EXPECT_THAT([&] { Player(toy).run(failure.first); },
                    testing::ThrowsMessage<Failure>(HasSubstr(failure.second)));
    }
}

// Finishing takes all eight categories and then three tools in order. Neither btnHome, which would
// leave, nor the level-up button, whose coming is the end, may be pressed on the way.
TEST(Player, FinishDressesAndCarriesWithoutLeaving) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        Player player(toy, {.seed = seed});
        player.run("finish");
        EXPECT_LT(player.frame(), 30'000) << seed;
        EXPECT_THAT(player.framesOf("sound", "btnHome"), testing::IsEmpty());
        EXPECT_THAT(player.framesOf("sound", "btnNextLevelup"), testing::IsEmpty());
    }
}

TEST(Player, AMonkeyKeepsToItsFramesAndItsSeed) {
    const auto traceOf = [](uint32_t seed) {
        std::ostringstream out;
        Player player(toy, {.seed = seed, .echo = &out});
        player.run("monkey 500");
        EXPECT_EQ(player.frame(), 500);
        EXPECT_FALSE(player.stage().pointer().isDown());
        return out.str();
    };
    // The echoed text holds frames as well as names, so equal texts mean equal timing too.
    EXPECT_EQ(traceOf(1), traceOf(1));
    EXPECT_NE(traceOf(1), traceOf(2));
}

// The packs that the game is played with, copied, and spoiled as a test asks.
struct PackFolder {
    hosts::TemporaryFolder folder;

    // Working on copies leaves the shipped packs as they are for the other tests.
    explicit PackFolder(bool copied = true) {
        if (!copied) return;
        for (const auto& pack : std::filesystem::directory_iterator(hosts::shippedPacks())) {
            std::filesystem::copy(pack.path(), folder.path());
        }
    }
    std::string path(const std::string& module) const {
        return (folder.path() / (module + ".pack")).string();
    }
    // Decodes the pack, changes it and encodes it again, so the file stays well formed and the
    // change is all that can stop it. The pack must exist and decode, as neither result is
    // checked.
    void spoil(const std::string& module, const std::function<void(engine::Pack&)>& how) {
        auto pack = engine::Pack::decode(*hosts::readWhole(path(module)));
        how(*pack);
        hosts::replaceWhole(path(module), pack->encode());
    }
};

void fromAnotherBuild(engine::Pack& pack) {
    pack.build = "another";
}

// A pack that the game cannot use is named, with why, and so is what a usable one lacks.
TEST(Player, OpenNamesThePackThatCouldNotBeUsed) {
    // The message is a function because the path of the temporary folder is known only once the
    // row has its PackFolder.
    struct Row {
        std::string kind;
        std::function<void(PackFolder&)> spoil;
        std::function<std::string(const PackFolder&)> message;
    };
    const Row rows[] = {
        {"none", [](PackFolder& packs) { std::filesystem::remove(packs.path("shell")); },
         [](const PackFolder& packs) {
             return "the game did not start: " + packs.path("shell") + " cannot be read";
         }},
        {"the shell's from another build",
         [](PackFolder& packs) { packs.spoil("shell", fromAnotherBuild); },
         [](const PackFolder& packs) {
             return "the game did not start: " + packs.path("shell") +
                    " is from another build: run make again";
         }},
        {"the module's from another build",
         [](PackFolder& packs) { packs.spoil("chef", fromAnotherBuild); },
         [](const PackFolder& packs) {
             return "ChefDressup: " + packs.path("chef") +
                    " is from another build: run make again; " + engine::kLoadFailure;
         }},
        {"a child that the first screen asks for, renamed",
         [](PackFolder& packs) {
             packs.spoil("chef", [](engine::Pack& pack) {
                 // A std::function, so that the lambda can call itself by name and reach layers
                 // nested at any depth.
                 std::function<void(std::vector<engine::Layer>&)> rename = [&](auto& layers) {
                     for (engine::Layer& layer : layers) {
                         if (layer.name == "btnRandom") layer.name = "renamed";
                         rename(layer.layers);
                     }
                 };
                 for (engine::Timeline& clip : pack.clips) rename(clip.layers);
             });
         },
         [](const PackFolder&) {
             return std::string("ChefDressup: KXChefProffession has no child named btnRandom") +
                    " on frame 1; " + engine::kLoadFailure;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        PackFolder packs;
        row.spoil(packs);
        // Made after the spoiling. Even a shell that cannot be used does not throw here; the
        // failure comes out of run().
        Player player(wholeGame, {.packs = packs.folder.path()});
        EXPECT_THAT([&] { player.run("open ChefDressup"); },
                    testing::ThrowsMessage<Failure>(HasSubstr(row.message(packs))));
    }
}

// Each way out leads to a load that fails: finish cannot be done, and says so as it happens, with
// the module and its pack, as open does.
TEST(Player, FinishStopsAtAModuleThatCannotBeLoaded) {
    PackFolder packs;
    for (const char* hub : {"menu", "selection"}) packs.spoil(hub, fromAnotherBuild);
    Player player(wholeGame, {.packs = packs.folder.path()});
    player.run("open ChefDressup");
    const auto cause = [&](const std::string& entry, const std::string& pack) {
        return HasSubstr("a module could not be loaded: " + entry + ": " + packs.path(pack) +
                         " is from another build: run make again; " + engine::kLoadFailure);
    };
    // Random play may choose either hub, so either cause will do.
    EXPECT_THAT([&] { player.run("finish"); },
                testing::ThrowsMessage<Failure>(testing::AnyOf(
                    cause("Welcome_Plumdash", "menu"), cause("Selection_Plumdash", "selection"))));
    EXPECT_LT(player.frame(), 10'000);
}

}  // namespace
}  // namespace play
