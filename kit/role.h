#pragma once

#include <concepts>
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
    // Out of line, as each row of a table makes one: inline they would be built field by field.
    Ending(int frame = 0);
    // Such as `engine::Frame::last()`, for clips whose length the pack decides.
    Ending(engine::Frame frame);

    // Further passes start there, and not at frame 2.
    Ending from(engine::Frame start) &&;
    // Further passes run through the whole timeline: the counting frame does not jump.
    Ending runningOn() &&;
    // At the count the counter goes back to 0. Otherwise it carries over to the next clip.
    Ending resetting() &&;
    // At the count the clip plays on instead of stopping.
    Ending playingOn() &&;

    std::optional<engine::Frame> frame;  // none for a clip with no end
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
// Asks what that role asks of its clip, as it is played, for whoever hears asking.
void tellPlayed(const Clip& clip, const Role& role);

// The same table written as data, with what it does named on `Self` (the screen, or the part of it
// that owns the table) and bound once that is made. So what its roles ask of the pack is known
// before any screen is, and a module checks it as it loads:
//
//   kit::Roles<Guide> Guide::roles() {
//       return {{"VinkaHi", {{4, SOUND_HI}}, 19, &Guide::greeted},
//               {"VinkaKnock", {}, loop(10, 2, &Guide::knocks), next("VinkaRest")}};
//   }
//   figure_.define(roles(), *this);             // as the screen is made
//   kit::namesOf(roles(), kit::Where::holder);  // in its names()

class CharacterHolder;

// Shows that clip from its frame 2: in the holder that the table is defined in, or in another one.
struct Next {
    std::string symbol;
};
inline Next next(std::string symbol) {
    return {std::move(symbol)};
}

// What a row does: a member of `Self`, anything else done to it, or a `Next`.
template <class Self>
struct Does {
    Does() = default;
    Does(void (Self::*member)()) : act([member](Self& self) { (self.*member)(); }) {}
    template <class F>
    requires std::invocable<F&, Self&> Does(F act) : act(std::move(act)) {}
    Does(Next next, CharacterHolder Self::*in = nullptr) : shows{std::move(next.symbol)}, in(in) {}

    std::function<void(Self&)> act;
    std::vector<std::string> shows;       // what it shows, or the clip of a `Next`
    CharacterHolder Self::*in = nullptr;  // where, if not in the table's own holder
};

template <class Self>
Does<Self> next(CharacterHolder Self::*in, std::string symbol) {
    return {Next{std::move(symbol)}, in};
}

template <class Self>
struct CueOf {
    engine::Frame frame;
    std::variant<SoundId, OneOf, Does<Self>> what;
    When when = When::shown;
};

template <class Self>
struct EndingOf : Ending {
    EndingOf(int frame = 0) : Ending(frame) {}
    EndingOf(engine::Frame frame) : Ending(std::move(frame)) {}

    // As an `Ending`'s, which keep the optional frame out of line.
    EndingOf from(engine::Frame start) && { return with(std::move(*this).Ending::from(start)); }
    EndingOf runningOn() && { return with(std::move(*this).Ending::runningOn()); }
    EndingOf resetting() && { return with(std::move(*this).Ending::resetting()); }
    EndingOf playingOn() && { return with(std::move(*this).Ending::playingOn()); }

    std::function<int&(Self&)> count;

private:
    EndingOf with(Ending ending) {
        static_cast<Ending&>(*this) = std::move(ending);
        return std::move(*this);
    }
};

// The counter may be a member of `Self`, or found from it.
template <class Self>
EndingOf<Self> loop(int frame, int passes, std::function<int&(Self&)> counter) {
    EndingOf<Self> ending(frame);
    ending.passes = passes;
    ending.count = std::move(counter);
    return ending;
}
template <class Self>
EndingOf<Self> loop(int frame, int passes, int Self::*counter) {
    return loop<Self>(frame, passes, [counter](Self& self) -> int& { return self.*counter; });
}

template <class Self>
struct RoleOf {
    std::string symbol;
    std::vector<CueOf<Self>> cues;
    EndingOf<Self> ending;
    Does<Self> then;
};

template <class Self>
using Roles = std::vector<RoleOf<Self>>;

// Where a table's clips play: shown by a holder, from their frame 2, or on a screen's timeline.
enum class Where { holder, timeline };

// What those roles ask of the pack, a row a clip: the frames that its cues and its ending reach,
// and for each clip that a role shows next its frame 2.
struct Asks {
    std::string symbol;
    std::vector<engine::Frame> frames;
};
std::vector<Need> namesOf(std::vector<Asks> asks, Where where);

template <class Self>
std::vector<Need> namesOf(const Roles<Self>& roles, Where where) {
    std::vector<Asks> asks;
    const auto next = [&](const Does<Self>& does) {
        for (const std::string& symbol : does.shows) asks.push_back({symbol, {2}});
    };
    for (const RoleOf<Self>& role : roles) {
        std::vector<engine::Frame> frames;
        for (const CueOf<Self>& cue : role.cues) {
            frames.push_back(cue.frame);
            if (const auto* does = std::get_if<Does<Self>>(&cue.what)) next(*does);
        }
        const EndingOf<Self>& ending = role.ending;
        // Any clip has a last frame.
        if (ending.frame && *ending.frame != engine::Frame::last()) frames.push_back(*ending.frame);
        if (ending.count && ending.restart) frames.push_back(*ending.restart);
        next(role.then);
        asks.push_back({role.symbol, std::move(frames)});
    }
    return namesOf(std::move(asks), where);
}

void show(CharacterHolder& holder, std::string_view symbol);

// The table as the screen plays it. `holder` is where a `Next` of no holder of its own shows.
template <class Self>
std::vector<Role> played(const Roles<Self>& roles, Self& self, CharacterHolder* holder) {
    const auto action = [&self, holder](const Does<Self>& does) -> Action {
        if (does.act) return [&self, act = does.act] { act(self); };
        if (does.shows.empty()) return {};
        CharacterHolder* in = does.in ? &(self.*does.in) : holder;
        if (!in) throw std::logic_error("no holder to show " + does.shows.front() + " in");
        return [in, symbol = does.shows.front()] { show(*in, symbol); };
    };
    std::vector<Role> bound;
    for (const RoleOf<Self>& role : roles) {
        Role& to = bound.emplace_back(Role{role.symbol, {}, role.ending, action(role.then)});
        if (role.ending.count) to.ending.counter = &role.ending.count(self);
        for (const CueOf<Self>& cue : role.cues) {
            Cue& made = to.cues.emplace_back(Cue{cue.frame, {}, cue.when});
            if (const auto* sound = std::get_if<SoundId>(&cue.what)) made.what = *sound;
            if (const auto* sounds = std::get_if<OneOf>(&cue.what)) made.what = *sounds;
            if (const auto* does = std::get_if<Does<Self>>(&cue.what)) made.what = action(*does);
        }
    }
    return bound;
}

// Its `Next`s show in `holder`, where they name no other.
template <class Self>
void direct(Screen& screen, const Roles<Self>& roles, Self& self,
            CharacterHolder* holder = nullptr) {
    direct(screen, played(roles, self, holder));
}

}  // namespace kit
