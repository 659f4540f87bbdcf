#include "tools/play/random_play.h"

#include "tools/play/toddler.h"

namespace play {
namespace {

constexpr int kFinishFrames = 100'000;
// How long play stays in another module before it comes back, at most.
constexpr int kAwayFrames = 120;
// A finish takes one way out, from one of its first screens, after a few gestures there.
constexpr int kScreensBeforeWayOut = 5;
constexpr int kGesturesBeforeWayOut = 15;
// How often it is the back key, where a button would also do.
constexpr double kBackKeyOdds = 0.25;
// How long a way out may take to leave the module.
constexpr int kLeavingFrames = 300;

// The ways out of a screen, and back within a profession, as a child finds them.
const std::vector<std::string> kWaysOut = {"btnHome",           "btnSelection", "btnMap",
                                           "hitDressColection", "btnReset",     "btnBack"};

bool isTheHub(const std::string& module) {
    return module == "Welcome_Plumdash" || module == "Selection_Plumdash";
}

bool isBackInTheHub(const Player::Event& event) {
    return event.kind == "module" && isTheHub(event.what);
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

// Goes back to the module that play was sent to, once it has been elsewhere for a while.
class Homing {
public:
    explicit Homing(Player& player) : player_(player), home_(currentModule(player)) {}

    void check() {
        if (home_.empty() || currentModule(player_) == home_) {
            awaySince_.reset();
            return;
        }
        if (!awaySince_) {
            awaySince_ = player_.frame();
            stay_ = player_.random().range(0, kAwayFrames);
        } else if (player_.frame() - *awaySince_ >= stay_) {
            player_.release();
            player_.open(home_);
            awaySince_.reset();
        }
    }

private:
    Player& player_;
    std::string home_;
    std::optional<int64_t> awaySince_;
    int stay_ = 0;
};

// Taps there, or presses the back key where there is none, and comes back into the module if
// that has left it.
void takeWayOut(Player& player, std::optional<engine::Point> way) {
    const std::string module = currentModule(player);
    const size_t traced = player.trace().size();
    way ? player.tap(*way) : player.back();
    const auto loaded = [&] {
        return std::any_of(player.trace().begin() + traced, player.trace().end(),
                           [](const Player::Event& event) { return event.kind == "module"; });
    };
    for (int frames = 0; frames < kLeavingFrames && !loaded(); ++frames) player.wait(1);
    if (player.host().asking()) player.answer(false);
    if (!loaded()) return;
    player.wait(player.random().range(0, kAwayFrames));
    player.open(module);
}

}  // namespace

void monkey(Player& player, int frames) {
    Toddler toddler(player, {"btnYes"}, frames);
    Homing homing(player);
    while (!toddler.tired()) {
        const auto playing = player.stage().mixer().playing();
        const size_t traced = player.trace().size();
        const int dice = player.random().range(0, 199);
        if (dice < 2) {
            player.back();
        } else if (dice < 4) {
            player.setActive(false);
            toddler.rest(0, 20);
            player.setActive(true);
        } else if (dice < 6) {
            toddler.grab();
            player.back();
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
}

void finish(Player& player, const std::string& goal) {
    // What would undo progress as fast as it is made is taken only as a way out, below.
    std::set<std::string> forbidden(kWaysOut.begin(), kWaysOut.end());
    forbidden.insert(kLevelUpButton);
    Toddler toddler(player, forbidden, kFinishFrames);
    // Counted from the screen that it starts on.
    int screensToWayOut = player.random().range(0, kScreensBeforeWayOut);
    int gesturesToWayOut = -1;  // on this screen, if it is to be left
    size_t screensSeen = player.trace().size();
    while (!player.touchPoint(goal)) {
        if (toddler.tired()) {
            throw Failure("no " + goal + " after " + std::to_string(kFinishFrames) + " frames");
        }
        const auto& trace = player.trace();
        if (std::any_of(trace.begin() + screensSeen, trace.end(),
                        [](const Player::Event& event) { return event.kind == "screen"; })) {
            --screensToWayOut;
        }
        screensSeen = trace.size();
        if (screensToWayOut == 0) {
            screensToWayOut = -1;
            gesturesToWayOut = player.random().range(0, kGesturesBeforeWayOut);
        }
        // Once it is time, the first way out that can be touched is taken.
        if (gesturesToWayOut > 0) --gesturesToWayOut;
        if (gesturesToWayOut == 0) {
            std::vector<std::optional<engine::Point>> ways;
            for (const std::string& way : kWaysOut) {
                if (const auto point = player.touchPoint(way)) ways.push_back(point);
            }
            // Not before the profession has come.
            if (!player.stage().pointer().attached() && !isTheHub(currentModule(player))) {
                gesturesToWayOut = -1;
                const bool backKey = ways.empty() || player.random().fraction() < kBackKeyOdds;
                takeWayOut(player, backKey ? std::nullopt : player.random().pick(ways));
                screensSeen = player.trace().size();
                continue;
            }
        }
        const size_t seen = player.trace().size();
        toddler.play();
        if (std::any_of(player.trace().begin() + seen, player.trace().end(), isBackInTheHub)) {
            throw Failure("the profession was left");
        }
    }
}

}  // namespace play
