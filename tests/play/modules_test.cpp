// What `vinka-play --modules` prints, which the soak plays: each module of the game once, as the
// movie list has it.
#include <gmock/gmock.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "tools/play/player.h"
#include "tools/play/whole_game.h"

namespace play {
namespace {

std::string output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char chunk[256];
    for (size_t read; (read = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, read);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

// Every entry with a pack, no other and none twice; `game` for a profession and only for one.
TEST(Modules, AreListedOnceWithTheirKinds) {
    std::istringstream lines(output(std::string(PLAY_TOOL) + " --modules"));
    std::map<std::string, std::string> listed;
    for (std::string name, state; lines >> name >> state;) {
        EXPECT_TRUE(listed.emplace(name, state).second) << name << " is listed twice";
    }
    Player player(wholeGame);
    for (const shell::MovieEntry& entry : shell::gamelist) {
        const std::string name(entry.name);
        SCOPED_TRACE(name);
        if (entry.pack.empty()) {
            EXPECT_FALSE(listed.contains(name));
            continue;
        }
        ASSERT_TRUE(listed.contains(name));
        const bool profession = entry.state == shell::GameState::game;
        EXPECT_EQ(listed[name] == "game", profession);
        if (profession) {
            EXPECT_EQ(player.subject().kindOf(name), Subject::Kind::profession);
        }
        listed.erase(name);
    }
    EXPECT_THAT(listed, testing::IsEmpty()) << "listed, and not in the movie list";
}

}  // namespace
}  // namespace play
