#include <gmock/gmock.h>

#include "game_test.h"

namespace play {
namespace {

constexpr char kHome[] = "FarmerDressup";
// Frames that play may spend elsewhere before it is back: a while there, and the loading.
constexpr int64_t kAway = 400;

// Sent to a profession, random play goes back to it soon whenever it has left; a finish takes a
// way out on the way to the end, and comes back.
TEST(RandomPlay, ComesBackToItsModule) {
    const std::map<std::string, std::string> scripts = {
        {"monkey", "monkey 3000"},
        {"finish", "finish"},
    };
    for (const auto& [kind, script] : scripts) {
        int left = 0;
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            Player player(wholeGame, {.seed = seed});
            player.run(std::string("open ") + kHome + "\n" + script);
            std::optional<int64_t> away;  // since when
            for (const Player::Event& event : player.trace()) {
                if (event.kind != "module") continue;
                if (event.what != kHome) {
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
        }
        EXPECT_GT(left, 0) << kind;
    }
}

}  // namespace
}  // namespace play
