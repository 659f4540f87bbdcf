/*
 * Turns the rows of a role table into actions on clip frames. Both forms of direct go through
 * forEachAction, which makes an action for each cue and one for the ending, and they differ in
 * whether a symbol or a single clip receives them. The actions copy what they need from the table,
 * but the counter stays a pointer to the caller's int, which must outlive them. namesOf works on
 * the asking side and merges what tables need into one row a clip.
 */
#include "kit/role.h"

#include <algorithm>

namespace kit {
namespace {

using FrameAction = std::function<void(Clip&)>;

// Climbs the parents, so a clip taken out of the screen reaches the top without meeting it and
// counts as outside.
bool isInside(const Node& node, const Screen& screen) {
    return &node == &screen || (node.parent() && isInside(*node.parent(), screen));
}

void perform(Screen& screen, const Cue& cue) {
    if (const auto* sound = std::get_if<SoundId>(&cue.what)) screen.playSound(*sound);
    if (const auto* sounds = std::get_if<OneOf>(&cue.what))
        screen.playSound(screen.random().pick(*sounds));
    if (const auto* action = std::get_if<Action>(&cue.what)) (*action)();
}

FrameAction cueAction(Screen& screen, const Cue& cue, const int* counter) {
    return [&screen, cue, counter](Clip& clip) {
        // A firstPass cue whose ending has no counter plays on every pass.
        if (!screen.alive() || (cue.when == When::firstPass && counter && *counter != 0)) return;
        if (cue.when == When::evenIfHidden || isInside(clip, screen)) perform(screen, cue);
    };
}

FrameAction endAction(Screen& screen, const Ending& ending, const Action& then) {
    return [&screen, ending, then](Clip& clip) {
        // An unseen clip stops here without counting or handing over.
        if (!isInside(clip, screen)) return clip.stop();
        // With loop(13, 2, n) and n at 0, the first arrival at frame 13 makes n 1 and jumps back
        // to frame 2; the second makes it 2 and ends. Unless the ending resets, n stays 2, and the
        // next clip to share it ends on its first arrival.
        if (ending.counter && ++*ending.counter < ending.passes) {
            if (ending.restart) clip.gotoAndPlay(*ending.restart);
            return;
        }
        if (ending.resets) *ending.counter = 0;
        // Stops before `then`, so that an action which sets the clip playing again is not undone.
        if (ending.stops) clip.stop();
        if (then) then();
    };
}

void forEachAction(Screen& screen, const Role& role,
                   const std::function<void(const engine::Frame&, FrameAction)>& use) {
    for (const Cue& cue : role.cues) use(cue.frame, cueAction(screen, cue, role.ending.counter));
    if (role.ending.frame) use(*role.ending.frame, endAction(screen, role.ending, role.then));
}

}  // namespace

void tellPlayed(const Clip& clip, const Role& role) {
    // The results are dropped, as the lookups themselves do the asking.
    clip.assets().timeline(role.symbol);
    for (const Cue& cue : role.cues) cue.frame.in(clip.timeline());
    if (role.ending.frame) role.ending.frame->in(clip.timeline());
}

Ending::Ending(int frame) {
    // Zero or less leaves the frame empty, so a row that gives no ending has none.
    if (frame > 0) this->frame = frame;
}

Ending::Ending(engine::Frame frame) : frame(std::move(frame)) {}

Ending Ending::from(engine::Frame start) && {
    restart = std::move(start);
    return *this;
}

Ending Ending::runningOn() && {
    restart.reset();
    return *this;
}

Ending Ending::resetting() && {
    resets = true;
    return *this;
}

Ending Ending::playingOn() && {
    stops = false;
    return *this;
}

Ending loop(int frame, int passes, int& counter) {
    Ending ending(frame);
    ending.passes = passes;
    ending.counter = &counter;
    return ending;
}

std::vector<Need> namesOf(std::vector<Asks> asks, Where where) {
    std::vector<Need> rows;
    for (Asks& of : asks) {
        // A holder shows its clips from frame 2, so that frame is needed even where no cue names
        // it.
        if (where == Where::holder) of.frames.insert(of.frames.begin(), 2);
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const Need& row) { return row.clip == of.symbol; });
        if (row == rows.end()) row = rows.insert(rows.end(), Need{of.symbol});
        for (engine::Frame& frame : of.frames) {
            // Each frame is kept once, in order of first mention. In a holder, asks of {4, 19} and
            // {2, 4} for one symbol give {2, 4, 19}.
            if (std::find(row->frames.begin(), row->frames.end(), frame) == row->frames.end())
                row->frames.push_back(std::move(frame));
        }
    }
    return rows;
}

void direct(Screen& screen, const std::vector<Role>& roles) {
    // A role on a timeline asks its clip and frames as one of them comes, not as the screen is
    // made: a role whose clip the timeline never shows asks nothing.
    const engine::Unheard unheard;
    for (const Role& role : roles) {
        std::shared_ptr<const Role> heard;
        // One copy is shared by all the role's actions, as they outlast the table passed in.
        if (engine::askedWatcher) heard = std::make_shared<const Role>(role);
        forEachAction(screen, role, [&](const engine::Frame& frame, FrameAction action) {
            if (heard) {
                action = [heard, action = std::move(action)](Clip& clip) {
                    tellPlayed(clip, *heard);
                    action(clip);
                };
            }
            screen.at(role.symbol, frame, std::move(action));
        });
    }
}

void direct(Screen& screen, Clip& clip, const Role& role) {
    forEachAction(screen, role, [&](const engine::Frame& frame, FrameAction action) {
        clip.at(frame, [&clip, action] { action(clip); });
    });
}

}  // namespace kit
