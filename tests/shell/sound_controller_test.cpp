/*
 * Plays effects, loops and music through a SoundController and checks what the mixer then has
 * playing, in order and by volume. The fixture fills the pack with four sounds before it makes the
 * controller. Each test compares whole lists, so a sound that should have stopped fails it just as
 * a missing one does.
 */
#include "shell/sound_controller.h"

#include "bench.h"

namespace shell {
namespace {

using testing::ElementsAre;

constexpr SoundId kTune{"MUSIC_A"}, kOtherTune{"MUSIC_B"}, kLine{"SOUND_LINE"}, kRing{"SOUND_RING"};

struct Sounds : Bench {
    // Optional, so that a test can end the controller and still ask the stage's mixer what plays.
    std::optional<SoundController> sounds;

    Sounds() {
        for (const SoundId id : {kTune, kOtherTune, kLine, kRing}) {
            pack.sounds.push_back({.name = std::string(id.name),
                                   .factor = 3,
                                   .loops = id != kLine,
                                   .samples = 99999});
        }
        sounds.emplace(assets);
    }

    // Channels count up from 1, so a new number is a new start.
    std::vector<std::string> heard() {
        std::vector<std::string> all;
        for (const auto& p : stage.mixer().playing()) {
            all.push_back(p.sound->name + " #" + std::to_string(p.channel) + " " +
                          std::to_string(std::lround(p.volume * 100)));
        }
        return all;
    }
};

TEST_F(Sounds, AnEffectRestartsButALoopGoesOn) {
    for (const SoundId id : {kLine, kRing, kLine, kRing, SoundId{"SOUND_ABSENT"}})
        sounds->playSound(id);
    // The line took channels 1 and 3, the ring kept 2 and the absent sound took none. 180 is the
    // factor 3 at 60 percent, times 100.
    EXPECT_THAT(heard(), ElementsAre("SOUND_RING #2 180", "SOUND_LINE #3 180"));
    sounds->setSoundVolume(150);
    sounds->stopSound(kRing);
    EXPECT_THAT(heard(), ElementsAre("SOUND_LINE #3 450"));
}

TEST_F(Sounds, OneMusicPlaysAndMutingDoesNotStopIt) {
    sounds->playMusic(kTune);
    sounds->setMusicVolume(-5);
    sounds->playMusic(kTune);
    EXPECT_THAT(heard(), ElementsAre("MUSIC_A #1 0"));
    sounds->setMusicVolume(150);
    sounds->playMusic(kOtherTune);
    // Music is held to 100 percent, so 150 gives 300 here, where an effect at 150 gave 450.
    EXPECT_THAT(heard(), ElementsAre("MUSIC_B #2 300"));
    sounds->stopAllMusics();
    sounds->playMusic(kOtherTune);
    // Stopping also forgets the tune; otherwise the same one would not start again.
    EXPECT_THAT(heard(), ElementsAre("MUSIC_B #3 300"));
}

TEST_F(Sounds, OnlyWhatEndsByItselfOutlivesTheController) {
    sounds->playSound(kLine);
    sounds->playSound(kRing);
    sounds->playMusic(kTune);
    sounds.reset();
    EXPECT_THAT(heard(), ElementsAre("SOUND_LINE #1 180"));
}

}  // namespace
}  // namespace shell
