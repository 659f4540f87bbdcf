/*
 * Runs the whole game by script for the police tests and tells when sounds and other events came,
 * as frames counted from start. open moves start to the screen's latest appearance and mark moves
 * it to the present frame. having goes on from the dress-up with a thief and an outfit set on the
 * root, from which a test creates the screen it wants.
 */
#pragma once

#include "game_test.h"
#include "professions/police/police_root.h"

using kit::Slot;
using testing::IsEmpty;
using testing::SizeIs;

// The whole game, with the frames counted from the last `mark`.
struct Police : GameTest {
    explicit Police(const play::Options& options = {}) : GameTest(options) {}

    int64_t start = 0;

    void mark() { start = player.frame(); }
    std::vector<int64_t> framesOf(std::string_view what, std::string_view kind = "sound") {
        std::vector<int64_t> frames;
        for (const int64_t frame : player.framesOf(kind, what)) {
            if (frame >= start) frames.push_back(frame - start);
        }
        return frames;
    }
    // Volume 0 still counts as heard; only a negative one does not.
    bool isHeard(std::string_view sound) { return volumeOf(sound) >= 0; }

    police::Police_Plumdash& root() {
        // A module must be loaded, and one of another type throws std::bad_cast.
        return dynamic_cast<police::Police_Plumdash&>(*shell().loadedObject());
    }
    template <class Screen>
    Screen& screen() {
        return dynamic_cast<Screen&>(*root().children()[0]);
    }

    void open(const std::string& entry, const std::string& screen) {
        run("open " + entry + "\nawait screen " + screen);
        start = player.framesOf("screen", screen).back();
    }
    void openDressUp() { open("Police_Plumdash", "KXPoliceProffession"); }
    // Skips the dress-up and the choice.
    police::Police_Plumdash& having(int thief, const kit::Outfit& outfit = plain("blank")) {
        openDressUp();
        mark();
        root().selectedThief = thief;
        root().outfit = outfit;
        return root();
    }
    static kit::Outfit plain(std::string_view inHand) {
        return {{Slot::top, "default"},
                {Slot::lhs, "blank"},
                {Slot::rhs, inHand},
                {Slot::ground, "default"}};
    }
};
