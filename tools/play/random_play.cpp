#include "tools/play/random_play.h"

#include <map>

#include "tools/play/toddler.h"

namespace play {
namespace {

constexpr int kFinishFrames = 100'000;
// How long play stays in another module before it comes back, at most.
constexpr int kAwayFrames = 120;
// A finish leaves a screen in three by a way out, after a few gestures there.
constexpr double kWayOutOdds = 1.0 / 3;
constexpr int kGesturesBeforeWayOut = 15;
// How often it is the back key, where a button would also do.
constexpr double kBackKeyOdds = 0.25;
const std::string kBackKey;
// How often a way out is tried on a screen that it does not leave: some wait for the screen.
constexpr int kTriesOfAWay = 2;
// How long a way out may take to leave its screen.
constexpr int kLeavingFrames = 150;

// The ways out of a profession, and back within it, as a child finds them. The jail's map button
// leads nowhere.
const std::vector<std::string> kWaysOut = {"btnHome", "btnSelection", "hitDressColection"};
// What would end the game.
constexpr char kYes[] = "btnYes";
// What undoes the progress made on a screen, as fast as it is made.
const std::set<std::string> kUndoing = {"btnReset", "btnBack"};
// The ways on, held back while a screen is to be left.
const std::set<std::string> kWaysOn = {"btnNext", "btnDone"};

// None before the first module.
bool is(Player& player, const std::string& module, Subject::Kind kind) {
    return !module.empty() && player.subject().kindOf(module) == kind;
}

bool isTheHub(Player& player, const std::string& module) {
    return is(player, module, Subject::Kind::hub);
}

// The module loaded last, none before the first.
std::string currentModule(const Player& player) {
    const auto& trace = player.trace();
    const auto last = std::find_if(trace.rbegin(), trace.rend(), [](const Player::Event& event) {
        return event.kind == "module";
    });
    return last == trace.rend() ? std::string() : last->what;
}

// Whatever looped before a module was loaded must have stopped.
void expectNoStrayLoop(Player& player, const std::vector<engine::Mixer::Playing>& before,
                       size_t traced) {
    const auto isLoad = [](const Player::Event& event) { return event.kind == "module"; };
    if (std::none_of(player.trace().begin() + traced, player.trace().end(), isLoad)) return;
    for (const auto& voice : before) {
        if (voice.loops && player.stage().mixer().isPlaying(voice.channel)) {
            throw Failure(voice.sound->name + " loops on after its module has gone");
        }
    }
}

// A module that could not be loaded leaves nothing to play on: said at once, with its cause, as
// `open` says it. Among all the reports since, as a later one may come on top of the failure.
void expectNoFailedLoad(Player& player, size_t reported) {
    const std::vector<std::string>& errors = player.host().errors;
    if (std::find(errors.begin() + reported, errors.end(), engine::kLoadFailure) == errors.end()) {
        return;
    }
    const std::string entry = player.subject().asked();
    throw Failure("a module could not be loaded: " + entry + ": " +
                  player.loadTrouble(entry, reported));
}

// Goes back to the module that play was sent to, once it has been elsewhere for a while.
class Homing {
public:
    explicit Homing(Player& player) : player_(player), home_(currentModule(player)) {}

    // Whether play has been away for its stay, counted from the load that took it away.
    bool due() {
        if (home_.empty() || currentModule(player_) == home_) {
            awaySince_.reset();
            return false;
        }
        if (!awaySince_) {
            const auto& trace = player_.trace();
            awaySince_ = std::find_if(trace.rbegin(), trace.rend(), [](const auto& event) {
                             return event.kind == "module";
                         })->frame;
            stay_ = player_.random().range(0, kAwayFrames);
        }
        return player_.frame() - *awaySince_ >= stay_;
    }

    void check() {
        if (due()) comeHome();
    }

    // At once, if it is away.
    void comeHome() {
        if (home_.empty() || currentModule(player_) == home_) return;
        player_.release();
        player_.open(home_);
        awaySince_.reset();
    }

private:
    Player& player_;
    std::string home_;
    std::optional<int64_t> awaySince_;
    int stay_ = 0;
};

enum class Left { nothing, screen, module };

// Taps there, or presses the back key where there is none, and comes back into the module if
// that has left it.
Left takeWayOut(Player& player, std::optional<engine::Point> way) {
    const std::string module = currentModule(player);
    const size_t traced = player.trace().size();
    way ? player.tap(*way) : player.back();
    const auto traces = [&](const char* kind) {
        return std::any_of(player.trace().begin() + traced, player.trace().end(),
                           [kind](const Player::Event& event) { return event.kind == kind; });
    };
    for (int frames = 0; frames < kLeavingFrames && !traces("module") && !traces("screen");
         ++frames) {
        player.wait(1);
    }
    if (player.host().asking()) player.answer(false);
    if (!traces("module")) return traces("screen") ? Left::screen : Left::nothing;
    player.wait(player.random().range(0, kAwayFrames));
    player.open(module);
    return Left::module;
}

// Leaves a screen now and then, as a child does, by a way out that it has not yet taken from
// such a screen where there is one, and goes on from wherever that leads. Screens are further in
// the order in which they first came; it leaves no screen again before play has come further than
// the furthest that it left, so that the end still comes.
class Wanderer {
public:
    Wanderer(Player& player, Toddler& toddler) : player_(player), toddler_(toddler) {
        // The screen that it starts on counts.
        const auto& trace = player.trace();
        const auto shown = std::find_if(trace.rbegin(), trace.rend(), isScreen);
        seen_ = trace.rend() - shown - (shown == trace.rend() ? 0 : 1);
    }

    // Before each gesture; true if it has taken a way out instead.
    bool wander() {
        const auto& trace = player_.trace();
        const auto shown = std::find_if(trace.begin() + seen_, trace.end(), isScreen);
        if (shown != trace.end())
            onScreen(std::find_if(trace.rbegin(), trace.rend(), isScreen)->what);
        seen_ = trace.size();
        if (gestures_ > 0) --gestures_;
        // Not before the profession has come.
        if (gestures_ != 0 || player_.stage().pointer().attached() ||
            isTheHub(player_, currentModule(player_))) {
            return false;
        }
        const std::optional<std::string> way = chooseWay();
        if (!way) {
            gestures_ = player_.random().range(1, kGesturesBeforeWayOut);
            return false;
        }
        const bool backKey = way->empty();
        const Left left = takeWayOut(player_, backKey ? std::nullopt : player_.touchPoint(*way));
        if (left == Left::nothing) {
            // A button is tried again later, or another; the back key was the last resort.
            ++inVain_[*way];
            if (backKey) {
                leaveBe();
            } else {
                gestures_ = player_.random().range(1, kGesturesBeforeWayOut);
            }
            return true;
        }
        taken_[shown_].insert(*way);
        furthestLeft_ = std::max(furthestLeft_, place_);
        leaveBe();
        if (left == Left::module) reopened();
        return true;
    }

    // Once the module has been opened again: its screens are as new as they were.
    void reopened() {
        leaveBe();
        toddler_.forget();
        const auto& trace = player_.trace();
        const auto opened = std::find_if(trace.rbegin(), trace.rend(),
                                         [](const auto& event) { return event.kind == "module"; });
        seen_ = trace.rend() - opened;
    }

private:
    static bool isScreen(const Player::Event& event) { return event.kind == "screen"; }

    void onScreen(std::string shown) {
        place_ = order_.try_emplace(shown, int(order_.size()) + 1).first->second;
        shown_ = std::move(shown);
        inVain_.clear();
        waited_ = 0;
        if (place_ <= furthestLeft_ || player_.random().fraction() >= kWayOutOdds) return leaveBe();
        gestures_ = player_.random().range(0, kGesturesBeforeWayOut);
        toddler_.holdBack(kWaysOn);
    }

    void leaveBe() {
        gestures_ = -1;
        toddler_.holdBack({});
    }

    // A button that leads out and can be touched, mostly, or the back key; none while a button
    // may yet come.
    std::optional<std::string> chooseWay() {
        std::vector<std::string> buttons, untaken;
        for (const std::string& way : kWaysOut) {
            if (inVain_[way] < kTriesOfAWay && player_.touchPoint(way)) buttons.push_back(way);
        }
        if (buttons.empty()) {
            const bool wait = waited_++ < kTriesOfAWay && player_.random().fraction() < 0.5;
            return wait ? std::nullopt : std::optional(kBackKey);
        }
        if (player_.random().fraction() < kBackKeyOdds) return kBackKey;
        const std::set<std::string>& taken = taken_[shown_];
        std::copy_if(buttons.begin(), buttons.end(), std::back_inserter(untaken),
                     [&taken](const std::string& way) { return !taken.contains(way); });
        return player_.random().pick(untaken.empty() ? buttons : untaken);
    }

    Player& player_;
    Toddler& toddler_;
    size_t seen_;  // of the trace
    std::string shown_;
    std::map<std::string, int> order_;   // of the screens, from 1 as they first came
    int place_ = 0;                      // of the screen shown
    int furthestLeft_ = 0;               // the place of the furthest screen left
    int gestures_ = -1;                  // before the way out, on a screen that is to be left
    int waited_ = 0;                     // for a button to come
    std::map<std::string, int> inVain_;  // tries that did not leave this screen
    std::map<std::string, std::set<std::string>> taken_;  // by screen
};

}  // namespace

void monkey(Player& player, int frames) {
    Toddler toddler(player, {kYes}, frames);
    Homing homing(player);
    const std::optional<int64_t> touchedBefore = player.touchedAt();
    const size_t began = player.trace().size();
    toddler.restUntil([&homing] { return homing.due(); });
    bool settling = false;
    while (!toddler.tired()) {
        if (!settling && toddler.framesLeft() <= kLeavingFrames) {
            // What leaves the module has left it by the end.
            settling = true;
            player.release();
            std::set<std::string> ways(kWaysOut.begin(), kWaysOut.end());
            ways.insert(kLevelUpButton);
            toddler.holdBack(ways);
        }
        const auto playing = player.stage().mixer().playing();
        const size_t traced = player.trace().size();
        const int dice = player.random().range(0, 199);
        if (dice < 2) {
            if (!settling) player.back();
        } else if (dice < 4) {
            player.setActive(false);
            toddler.rest(0, 20);
            player.setActive(true);
        } else if (dice < 6) {
            toddler.grab();
            if (!settling) player.back();
            toddler.rest(0, 5);
            player.release();
        } else if (dice < 12) {
            toddler.grab();  // the next touch takes the pointer over
        } else if (dice < 40) {
            toddler.scribble();
        } else {
            toddler.play();
        }
        if (player.host().asking()) player.answer(false);
        expectNoStrayLoop(player, playing, traced);
        homing.check();
    }
    player.release();
    // A way out touched just before a short monkey may not have left yet, and a module may be on
    // its way.
    const auto underWay = [&] {
        const bool loaded = std::any_of(player.trace().begin() + began, player.trace().end(),
                                        [](const auto& event) { return event.kind == "module"; });
        return player.subject().loading() ||
               (touchedBefore && player.frame() < *touchedBefore + kLeavingFrames && !loaded);
    };
    for (int frames = 0; frames < Player::kPatience && underWay(); ++frames) player.wait(1);
    homing.comeHome();
}

void finish(Player& player, const std::string& goal, WaysOut waysOut) {
    // A way out is taken only as such, now and then.
    std::set<std::string> forbidden(kWaysOut.begin(), kWaysOut.end());
    forbidden.insert(kUndoing.begin(), kUndoing.end());
    forbidden.insert({kLevelUpButton, kYes});
    Toddler toddler(player, forbidden, kFinishFrames);
    Wanderer wanderer(player, toddler);
    const std::string began = currentModule(player);
    const size_t reported = player.host().errors.size();
    int levelUps = 0;  // before the goal
    while (!player.touchPoint(goal)) {
        expectNoFailedLoad(player, reported);
        if (toddler.tired()) {
            throw Failure("no " + goal + " after " + std::to_string(kFinishFrames) + " frames");
        }
        if (player.host().asking()) player.answer(false);
        if (goal != kLevelUpButton && player.touchPoint(kLevelUpButton)) {
            // The end has come before it: the profession starts again, once. A goal that comes only
            // with the level-up is never reached.
            if (++levelUps == 2) throw Failure("the level-up came twice before " + goal);
            player.open(currentModule(player));
            wanderer.reopened();
            continue;
        }
        if (waysOut == WaysOut::taken && wanderer.wander()) continue;
        const size_t seen = player.trace().size();
        toddler.play();
        const auto isBackInTheHub = [&player](const Player::Event& event) {
            return event.kind == "module" && isTheHub(player, event.what);
        };
        if (std::any_of(player.trace().begin() + seen, player.trace().end(), isBackInTheHub)) {
            throw Failure(is(player, began, Subject::Kind::profession)
                              ? "the profession was left"
                              : "finish needs a profession: it began in " +
                                    (began.empty() ? std::string("the start screens") : began));
        }
    }
}

}  // namespace play
