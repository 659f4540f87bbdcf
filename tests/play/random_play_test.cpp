#include <gmock/gmock.h>

#include "game_test.h"

namespace play {
namespace {

// Frames that play may spend elsewhere before it is back: a while there, the end of a gesture, and
// the loading.
constexpr int64_t kAway = 150;

// Sent to a profession, random play goes back to it soon whenever it has left, and ends there; a
// finish leaves it now and then on the way to the end, from one screen and another, and comes back.
// A screen is further than another if it came first later, and a finish leaves no screen again
// before it has come further than the furthest that it left.
TEST(RandomPlay, ComesBackToItsModule) {
    struct Row {
        std::string home, script;
        uint32_t firstSeed, lastSeed;
    };
    const Row rows[] = {
        {"FarmerDressup", "monkey 3000", 1, 5},
        {"FarmerDressup", "finish", 1, 5},
        // Seeds on which the wardrobe takes her back to the dress-up, which is no further.
        {"Police_Plumdash", "finish", 5, 6},
    };
    for (const Row& row : rows) {
        const bool finish = row.script == "finish";
        int left = 0, mostInARun = 0;
        std::set<std::string> leftFrom;  // screens
        for (uint32_t seed = row.firstSeed; seed <= row.lastSeed; ++seed) {
            SCOPED_TRACE(row.home + ", " + row.script + ", seed " + std::to_string(seed));
            Player player(wholeGame, {.seed = seed});
            player.run("open " + row.home + "\n" + row.script);
            std::optional<int64_t> away;  // since when
            std::string screen;
            std::map<std::string, int> places;  // of the screens, as they first came
            int furthest = 0, inThisRun = 0;
            const auto leave = [&] {
                leftFrom.insert(screen);
                ++inThisRun;
                if (finish) {
                    EXPECT_GT(places[screen], furthest) << "left " << screen;
                }
                furthest = std::max(furthest, places[screen]);
            };
            for (const Player::Event& event : player.trace()) {
                if (event.kind == "screen" && !away) {
                    const int place =
                        places.try_emplace(event.what, places.size() + 1).first->second;
                    if (!screen.empty() && place < places[screen]) leave();
                    screen = event.what;
                }
                if (event.kind != "module") continue;
                if (event.what != row.home) {
                    if (!away) leave();
                    away = away.value_or(event.frame);
                    continue;
                }
                if (away) {
                    ++left;
                    EXPECT_LE(event.frame - *away, kAway);
                }
                away.reset();
                screen.clear();
            }
            EXPECT_FALSE(away) << "it ends at home";
            mostInARun = std::max(mostInARun, inThisRun);
        }
        EXPECT_GT(left, 0) << row.home << ", " << row.script;
        if (finish && row.home == "FarmerDressup") {
            EXPECT_GE(mostInARun, 2);
            EXPECT_GE(leftFrom.size(), 3u) << testing::PrintToString(leftFrom);
        }
    }
}

std::string lastModule(const Player& player) {
    std::string module;
    for (const Player::Event& event : player.trace()) {
        if (event.kind == "module") module = event.what;
    }
    return module;
}

// Wherever random play starts, with a way out under way or the exit question open, it ends in the
// module that it was sent to and leaves nothing under way, and it never ends the game. A monkey
// shorter than the way out that came before it waits for that to land.
TEST(RandomPlay, EndsWhereItWasSentAndNeverEndsTheGame) {
    struct Row {
        std::string start, entry, before, play;
        uint32_t firstSeed = 1, lastSeed = 6;
    };
    const Row rows[] = {
        {"leaving", "ArtistDressup", "await btnHome\ntap btnHome", "monkey 1"},
        {"leaving", "ArtistDressup", "await btnHome\ntap btnHome", "monkey 5"},
        {"leaving", "ArtistDressup", "await btnHome\ntap btnHome", "monkey 60"},
        {"exit question", "Welcome_Plumdash", "back\nawait btnYes", "monkey 300"},
        {"exit question", "Welcome_Plumdash", "back\nawait btnYes", "finish btnPlay"},
        // The monkey ended on the exit question, which the finish answered yes.
        {"a monkey's end", "DoctorDressup", "", "monkey 1500\nfinish", 1, 1},
        // The monkey ended elsewhere, or its last way out landed as the finish began.
        {"a monkey's end", "FarmerDressup", "", "monkey 3000\nfinish", 21038, 21038},
    };
    for (const Row& row : rows) {
        for (uint32_t seed = row.firstSeed; seed <= row.lastSeed; ++seed) {
            SCOPED_TRACE(row.start + ", " + row.play + ", seed " + std::to_string(seed));
            Player player(wholeGame, {.seed = seed});
            try {
                player.run("open " + row.entry + "\n" + row.before + "\n" + row.play +
                           "\nwait 150");
            } catch (const Failure& failure) {
                ADD_FAILURE() << failure.what();
            }
            EXPECT_EQ(lastModule(player), row.entry);
        }
    }
}

// A finish that cannot come to its end says why.
TEST(RandomPlay, FinishSaysWhyItStops) {
    const std::pair<std::string, std::string> rows[] = {
        {"open Welcome_Plumdash\nfinish",
         "finish needs a profession: it began in Welcome_Plumdash"},
        {"open Gallery\nfinish", "finish needs a profession: it began in Gallery"},
        // Opening the profession again never brings it.
        {"open FarmerDressup\nfinish noSuchName", "the level-up came twice before noSuchName"},
    };
    for (const auto& [script, message] : rows) {
        Player player(wholeGame);
        const auto run = [&player, &script = script] { player.run(script); };
        EXPECT_THAT(run, testing::ThrowsMessage<Failure>(testing::HasSubstr(message))) << script;
    }
}

}  // namespace
}  // namespace play
