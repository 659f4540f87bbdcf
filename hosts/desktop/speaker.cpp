/*
 * Keeps SDL's audio queue filled with mono float samples; without a device, feed does nothing and
 * the game plays on silently.
 */
#include "hosts/desktop/speaker.h"

namespace hosts {

Speaker::Speaker() {
    const SDL_AudioSpec wanted{
        .freq = engine::kSampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = 512};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    }
    if (device_) {
        SDL_PauseAudioDevice(device_, false);
    } else {
        SDL_Log("Playing without sound: %s", SDL_GetError());
    }
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
}

void Speaker::feed(double lead, const std::function<void(std::span<float>)>& mix) {
    if (!device_) return;
    const auto wanted = static_cast<size_t>(lead * engine::kSampleRate);
    // The queue is measured in bytes. If the lead asks for 2000 samples and 1200 are still queued,
    // only 800 are mixed.
    const size_t queued = SDL_GetQueuedAudioSize(device_) / sizeof(float);
    if (queued >= wanted) return;
    samples_.resize(wanted - queued);
    mix(samples_);
    SDL_QueueAudio(device_, samples_.data(), samples_.size() * sizeof(float));
}

}  // namespace hosts
