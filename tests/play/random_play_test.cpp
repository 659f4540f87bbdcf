#include <gmock/gmock.h>

#include "game_test.h"

namespace play {
namespace {

constexpr char kHome[] = "FarmerDressup";
// Frames that play may spend elsewhere before it is back: a while there, and the loading.
constexpr int64_t kAway = 400;

// Sent to a profession, random play goes back to it soon whenever it has left; a finish leaves it
// now and then on the way to the end, from one screen and another, and comes back.
TEST(RandomPlay, ComesBackToItsModule) {
    const std::map<std::string, std::string> scripts = {
        {"monkey", "monkey 3000"},
        {"finish", "finish"},
    };
    for (const auto& [kind, script] : scripts) {
        int left = 0, mostInARun = 0;
        std::set<std::string> leftFrom;  // screens
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            Player player(wholeGame, {.seed = seed});
            player.run(std::string("open ") + kHome + "\n" + script);
            std::optional<int64_t> away;  // since when
            std::string screen;
            int inThisRun = 0;
            for (const Player::Event& event : player.trace()) {
                if (event.kind == "screen" && !away) screen = event.what;
                if (event.kind != "module") continue;
                if (event.what != kHome) {
                    if (!away) leftFrom.insert(screen), ++inThisRun;
                    away = away.value_or(event.frame);
                    continue;
                }
                if (away) {
                    ++left;
                    EXPECT_LE(event.frame - *away, kAway) << kind << " " << seed;
                }
                away.reset();
            }
            EXPECT_TRUE(!away || player.frame() - *away <= kAway) << kind << " " << seed;
            mostInARun = std::max(mostInARun, inThisRun);
        }
        EXPECT_GT(left, 0) << kind;
        if (kind == "finish") {
            EXPECT_GE(mostInARun, 2);
            EXPECT_GE(leftFrom.size(), 3u) << testing::PrintToString(leftFrom);
        }
    }
}

}  // namespace
}  // namespace play
