#pragma once

#include <limits>
#include <variant>

#include "kit/screen.h"

// What a character clip does on its frames, as a row of a table:
//
//   {"VinkaHi",    {{4, SOUND_HI}},                   19,                     [this] { hiDone();
//   }},
//   {"VinkaNo",    {{4, OneOf{SOUND_NO, SOUND_NAH}}}, 39,                     rest},
//   {"VinkaAngry", {{2, SOUND_GRR, When::firstPass}}, loop(13, 2, loopCntrV), rest},
//   {"VinkaKey",   {{9, [this] { keyF(); }}}},
namespace kit {

// One of these, drawn anew each time.
using OneOf = std::vector<SoundId>;

enum class When {
    shown,
    firstPass,    // only while the loop's counter is 0
    evenIfHidden  // also when the clip has been swapped out and plays on unseen
};

struct Cue {
    engine::Frame frame;
    std::variant<SoundId, OneOf, Action> what;
    When when = When::shown;
};

// The frame on which a clip stops and hands over, at once or after several passes.
struct Ending {
    Ending(int frame = 0) : frame(frame) {}

    // Further passes start there, and not at frame 2.
    Ending from(engine::Frame start) &&;
    // Further passes run through the whole timeline: the counting frame does not jump.
    Ending runningOn() &&;
    // At the count the counter goes back to 0. Otherwise it carries over to the next clip.
    Ending resetting() &&;
    // At the count the clip plays on instead of stopping.
    Ending playingOn() &&;

    int frame;  // 0 for a clip with no end
    int passes = 0;
    int* counter = nullptr;
    std::optional<engine::Frame> restart = 2;
    bool resets = false;
    bool stops = true;
};

// The passes of a loop that goes on, and counts, until its clip is replaced.
inline constexpr int kForever = std::numeric_limits<int>::max();

// Each time `frame` is reached the counter rises; the clip ends once it is at least `passes`.
Ending loop(int frame, int passes, int& counter);

struct Role {
    std::string symbol;
    std::vector<Cue> cues;
    Ending ending;
    Action then;  // at the ending
};

// Has every clip of these symbols act its role while it is anywhere inside the screen. This is for
// clips that lie on a timeline; a CharacterHolder directs its own.
void direct(Screen& screen, const std::vector<Role>& roles);
// Has this one clip act the role. While it is not inside the screen it only stops at its ending.
void direct(Screen& screen, Clip& clip, const Role& role);

}  // namespace kit
