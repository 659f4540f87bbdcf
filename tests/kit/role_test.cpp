#include "kit/role.h"

#include <gmock/gmock.h>

namespace kit {
namespace {

// What owns a table: its actions and its counters are members.
struct Stage {
    int passes = 0;
    int other = 0;
    std::vector<std::string> done;

    void rest() { done.push_back("rest"); }
};

std::string text(const engine::Frame& frame) {
    for (int number = 1; number <= 100; ++number) {
        if (frame == engine::Frame(number)) return std::to_string(number);
    }
    for (const char* label : {"loop", "ani1"}) {
        if (frame == engine::Frame(label)) return label;
    }
    return "?";
}

// A row as "clip: frames".
std::vector<std::string> rows(const std::vector<Need>& needs) {
    std::vector<std::string> texts;
    for (const Need& need : needs) {
        std::string row = need.clip + ":";
        for (const engine::Frame& frame : need.frames) row += " " + text(frame);
        texts.push_back(row);
    }
    return texts;
}

const Roles<Stage> kTable = {
    {"Hi", {{4, kClick}}, 19, &Stage::rest},
    {"Knock", {{5, kClick}}, loop(14, 2, &Stage::passes), next("Rest")},
    {"Wait", {}, loop(9, 3, &Stage::other).from("loop")},
    {"Run", {}, loop(9, 3, &Stage::other).runningOn()},
    {"Hi", {{"ani1", [](Stage& stage) { stage.rest(); }}}},
};

TEST(Roles, NameTheirClipsWithEveryFrameThatTheyReach) {
    // Cues, the ending, where further passes start, and the clip shown next; a clip once.
    EXPECT_THAT(rows(namesOf(kTable, Where::timeline)),
                testing::UnorderedElementsAre("Hi: 4 19 ani1", "Knock: 5 14 2", "Rest: 2",
                                              "Wait: 9 loop", "Run: 9"));
    // A holder shows each from its frame 2.
    EXPECT_THAT(rows(namesOf(kTable, Where::holder)),
                testing::UnorderedElementsAre("Hi: 2 4 19 ani1", "Knock: 2 5 14", "Rest: 2",
                                              "Wait: 2 9 loop", "Run: 2 9"));
}

TEST(Roles, AreBoundToTheirOwner) {
    Stage stage;
    const std::vector<Role> bound = played(
        Roles<Stage>{
            {"Hi", {{4, [](Stage& stage) { stage.done.push_back("cue"); }}}, 19, &Stage::rest},
            {"Knock", {}, loop(14, 2, &Stage::passes)}},
        stage, nullptr);
    std::get<Action>(bound[0].cues[0].what)();
    bound[0].then();
    EXPECT_THAT(stage.done, testing::ElementsAre("cue", "rest"));
    EXPECT_EQ(bound[0].ending.counter, nullptr);
    EXPECT_EQ(bound[1].ending.counter, &stage.passes);
    // A clip shown next needs a holder to show it in.
    EXPECT_THROW(played(kTable, stage, nullptr), std::logic_error);
}

}  // namespace
}  // namespace kit
