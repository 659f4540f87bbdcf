#include "tools/play/random_play.h"

#include "tools/play/toddler.h"

namespace play {
namespace {

constexpr int kFinishFrames = 100'000;

bool isBackInTheHub(const Player::Event& event) {
    return event.kind == "module" &&
           (event.what == "Welcome_Plumdash" || event.what == "Selection_Plumdash");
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

}  // namespace

void monkey(Player& player, int frames) {
    Toddler toddler(player, {"btnYes"}, frames);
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
    }
    player.release();
}

void finish(Player& player, const std::string& goal) {
    // The ways out, then what would undo progress as fast as it is made.
    Toddler toddler(player,
                    {kLevelUpButton, "btnHome", "btnSelection", "btnMap", "hitDressColection",
                     "btnReset", "btnBack"},
                    kFinishFrames);
    while (!player.touchPoint(goal)) {
        if (toddler.tired()) {
            throw Failure("no " + goal + " after " + std::to_string(kFinishFrames) + " frames");
        }
        const size_t seen = player.trace().size();
        toddler.play();
        if (std::any_of(player.trace().begin() + seen, player.trace().end(), isBackInTheHub)) {
            throw Failure("the profession was left");
        }
    }
}

}  // namespace play
