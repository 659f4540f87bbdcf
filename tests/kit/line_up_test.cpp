#include <functional>

#include "game_test.h"
#include "professions/architect/architect_root.h"
#include "professions/artist/artist_dressup.h"
#include "professions/chef/chef_dressup.h"
#include "professions/chef/kitchen/trap_selection.h"
#include "professions/farmer/farmer_dressup.h"
#include "professions/police/police_root.h"

namespace kit {
namespace {

// What each line-up's data makes of the one choice screen, as the child hears and sees it.
struct LineUpCase {
    std::string entry;
    std::string option;  // the options are it and 1 to 6
    std::string go;
    bool glows = false;  // a glow after the click of each choice
    bool clicks = true;  // the click once the next screen is there
    bool hidesHand = false;
    std::function<void(shell::ModuleContract&)> open;
    std::function<int(shell::ModuleContract&)> remembered;
};

void PrintTo(const LineUpCase& lineUp, std::ostream* out) {
    *out << lineUp.entry;
}

template <class Root>
Root& as(shell::ModuleContract& root) {
    return dynamic_cast<Root&>(root);
}

const LineUpCase kLineUps[] = {
    {"FarmerDressup", "btn", "btnFarm", false, true, false,
     [](auto& r) { as<farmer::FarmerDressup>(r).createPetSelection(); },
     [](auto& r) { return as<farmer::FarmerDressup>(r).currentPet; }},
    {"ChefDressup", "trap", "btnKitchen", true, false, false,
     [](auto& r) { as<chef::ChefDressup>(r).createTrapSelection(); },
     [](auto& r) { return as<chef::ChefDressup>(r).memory().selectedTrap; }},
    {"ArtistDressup", "tool", "btnGo", false, true, true,
     [](auto& r) { as<artist::ArtistDressup>(r).createToolSelection(); },
     [](auto& r) { return as<artist::ArtistDressup>(r).currentTool_Artist; }},
    {"Vivadara_Plumdash", "tool", "btnGo", false, true, false,
     [](auto& r) { as<architect::Vivadara_Plumdash>(r).createToolSelection(); },
     [](auto& r) { return as<architect::Vivadara_Plumdash>(r).currentTool_Architect; }},
    {"Police_Plumdash", "btn", "btnJail", false, true, false,
     [](auto& r) {
         // As the dress-up leaves her, which the street shows.
         using kit::Slot;
         auto& police = as<police::Police_Plumdash>(r);
         police.outfit = {{Slot::top, "default"},
                          {Slot::lhs, "blank"},
                          {Slot::rhs, "blank"},
                          {Slot::ground, "default"}};
         police.createThiefSelection();
     },
     [](auto& r) { return as<police::Police_Plumdash>(r).selectedThief; }},
};

struct LineUps : GameTest, testing::WithParamInterface<LineUpCase> {
    // What of that kind is traced from that point of the trace on.
    std::vector<std::string> tracedFrom(size_t event, std::string_view kind = "sound") {
        std::vector<std::string> traced;
        for (size_t i = event; i < player.trace().size(); ++i) {
            if (player.trace()[i].kind == kind) traced.push_back(player.trace()[i].what);
        }
        return traced;
    }
};

TEST_P(LineUps, SoundTheChoiceRememberItAndGoOn) {
    const LineUpCase& lineUp = GetParam();
    run("open " + lineUp.entry);
    shell::ModuleContract& root = *shell().loadedObject();
    lineUp.open(root);
    const std::string pick = lineUp.option + "4";
    run("await " + pick);

    size_t from = player.trace().size();
    run("tap " + pick);
    const std::vector<std::string> chosen = {"SOUND_CLICK", "SOUND_GLOW"};
    EXPECT_EQ(tracedFrom(from),
              std::vector(chosen.begin(), chosen.begin() + (lineUp.glows ? 2 : 1)));
    EXPECT_EQ(lineUp.remembered(root), 4);

    run("await " + lineUp.go);
    // The screen that goes is freed only at the end of the next step.
    const engine::Node* hand = &player.node("hand1");
    from = player.trace().size();
    run("tap " + lineUp.go);
    EXPECT_EQ(hand->visible, !lineUp.hidesHand);
    EXPECT_EQ(std::ranges::count(tracedFrom(from), "SOUND_CLICK"), lineUp.clicks ? 1 : 0);
    EXPECT_THAT(tracedFrom(from, "screen"), testing::SizeIs(1));
    EXPECT_THAT(player.host().errors, testing::IsEmpty());
    EXPECT_EQ(lineUp.remembered(root), 4);
}

INSTANTIATE_TEST_SUITE_P(Kit, LineUps, testing::ValuesIn(kLineUps),
                         [](const auto& info) { return info.param.entry; });

// The chef's trap, were an earlier one to count or not: only `kEarlierCounts = true` lets the child
// go on at once with the trap of an earlier visit.
struct TrapOfThisVisit {
    using Root = chef::ChefDressup;
    static constexpr const char* kSymbol = chef::TrapChoice::kSymbol;
    static ChoiceScreen::Setup setup() { return chef::TrapChoice::setup(); }
    static int& choice(Root& root) { return chef::TrapChoice::choice(root); }
    static void next(Root& root) { chef::TrapChoice::next(root); }
};
template <bool counts>
struct TrapOfAnyVisit : TrapOfThisVisit {
    static constexpr bool kEarlierCounts = counts;
};

TEST(LineUp, AChoiceOfAnEarlierVisitCountsOnlyWhereItIsToldSo) {
    struct Case {
        std::string of;
        std::function<void(chef::ChefDressup&)> add;
        bool goesOn;
    };
    const auto adding = []<class Of>(Of) {
        return [](chef::ChefDressup& root) { root.add<LineUp<Of>>(root); };
    };
    const Case cases[] = {
        {"unsaid", adding(TrapOfThisVisit{}), false},
        {"false", adding(TrapOfAnyVisit<false>{}), false},
        {"true", adding(TrapOfAnyVisit<true>{}), true},
    };
    for (const Case& c : cases) {
        play::Player player(play::wholeGame);
        player.run("open ChefDressup");
        auto& root = dynamic_cast<chef::ChefDressup&>(*play::shellOf(player).loadedObject());
        root.memory().selectedTrap = 3;
        c.add(root);
        player.run("await btnKitchen\ntap btnKitchen");
        EXPECT_EQ(player.tracedSinceInput("screen", "Step3_Chef"), c.goesOn) << c.of;
        if (!c.goesOn) {
            EXPECT_GT(player.clip("blinkMC").currentFrame(), 1) << c.of;
        }
    }
}

}  // namespace
}  // namespace kit
