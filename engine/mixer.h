#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/pack.h"

namespace engine {

// Plays sounds. Whether one is playing goes by the game's steps, never by the sound device, so the
// game runs alike with and without one. Sounds must outlive the mixer's use of them.
class Mixer {
public:
    using Channel = uint64_t;  // 0 is none

    Mixer();
    ~Mixer();

    Channel play(const Sound& sound, float volume, bool loop);
    void stop(Channel channel);
    void stopAll();
    void setVolume(Channel channel, float volume);
    void setGlobalVolume(float volume);
    void setMuted(bool muted) { muted_ = muted; }

    struct Playing {
        Channel channel;
        const Sound* sound;
        float volume;  // as heard: with the global volume, and 0 when muted
        bool loops;
    };
    std::vector<Playing> playing() const;
    bool isPlaying(Channel channel) const;
    // How loud that speaker is at this moment of a line, 0 to 255, whatever the volume.
    int loudnessOf(std::string_view speaker) const;

    void step();
    // The next samples for the device: mono, at kSampleRate, within -1 and 1.
    void render(std::span<float> out);

private:
    struct Voice;

    Voice* find(Channel channel) const;
    float masterVolume() const { return muted_ ? 0 : globalVolume_; }
    void limit(std::span<float> out);

    std::vector<std::unique_ptr<Voice>> voices_;
    Channel lastChannel_ = 0;
    float globalVolume_ = 1;
    bool muted_ = false;
    float limiterGain_ = 1;
};

}  // namespace engine
