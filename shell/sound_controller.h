#pragma once

#include <string_view>
#include <vector>

#include "engine/clip.h"
#include "engine/host.h"
#include "engine/mixer.h"

namespace shell {

// Names a row of a module's sound table. The constants are made from that table by the build.
struct SoundId {
    std::string_view name;
    friend bool operator==(SoundId, SoundId) = default;
};

// One sound with its volume factor. It never sounds twice at once.
class CustomSound {
public:
    CustomSound(engine::Mixer& mixer, const engine::Sound& sound) : mixer_(mixer), sound_(sound) {}

    const std::string& name() const { return sound_.name; }
    bool isLooping() const { return sound_.loops; }
    bool isPlaying() const { return mixer_.isPlaying(channel_); }

    // Starts it again, unless it loops and is playing. True if it started.
    bool playSound(int percent);
    void stopSound();
    void setVolume(int percent);

private:
    float volumeAt(int percent) const { return static_cast<float>(percent) / 100 * sound_.factor; }

    engine::Mixer& mixer_;
    const engine::Sound& sound_;
    engine::Mixer::Channel channel_ = 0;
};

// Plays the sound table of one pack. Muting is volume 0, never stopping, and an id that the table
// lacks does nothing.
class SoundController {
public:
    explicit SoundController(engine::Assets assets);
    SoundController(const SoundController&) = delete;
    // An effect may ring on into the next module; nothing loops on.
    ~SoundController();

    void playSound(SoundId id);
    void stopSound(SoundId id);
    void stopCurrentSound();
    void stopAllSoundEffects();

    // A music that is playing goes on; any other starts from its beginning.
    void playMusic(SoundId id);
    void startCurrentMusic();
    void stopCurrentMusic();
    void stopAllMusics();

    void setMusicVolume(int percent);
    void setSoundVolume(int percent);

private:
    engine::Host& host_;
    std::vector<CustomSound> sounds_;
    std::vector<CustomSound> musics_;
    CustomSound* currentSound_ = nullptr;
    CustomSound* currentMusic_ = nullptr;
    int soundVolume_ = 60;
    int musicVolume_ = 60;
};

}  // namespace shell
