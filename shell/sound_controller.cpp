/*
 * Sorts a pack's sounds into effects and musics by their name's prefix, and plays each on a mixer
 * channel that its CustomSound remembers. A request finds its sound by name and starts it at the
 * controller's current percentage. The current sound and music are pointers into the two tables,
 * which are filled only in the constructor, so they stay valid.
 */
#include "shell/sound_controller.h"

#include "engine/stage.h"

namespace shell {
namespace {

CustomSound* find(std::vector<CustomSound>& table, SoundId id) {
    for (CustomSound& sound : table) {
        if (sound.name() == id.name) return &sound;
    }
    return nullptr;
}

}  // namespace

bool CustomSound::playSound(int percent) {
    if (isLooping() && isPlaying()) return false;
    stopSound();
    channel_ = mixer_.play(sound_, volumeAt(percent), isLooping());
    return true;
}

void CustomSound::stopSound() {
    // The channel is forgotten as it is stopped, so a later stop or volume change cannot reach it
    // again.
    mixer_.stop(std::exchange(channel_, 0));
}

void CustomSound::setVolume(int percent) {
    mixer_.setVolume(channel_, volumeAt(percent));
}

SoundController::SoundController(engine::Assets assets) : host_(assets.stage.host()) {
    for (const engine::Sound& sound : assets.pack.sounds) {
        (sound.name.starts_with("MUSIC_") ? musics_ : sounds_)
            .emplace_back(assets.stage.mixer(), sound);
    }
}

SoundController::~SoundController() {
    stopAllMusics();
    for (CustomSound& sound : sounds_) {
        if (sound.isLooping()) sound.stopSound();
    }
}

void SoundController::playSound(SoundId id) {
    currentSound_ = find(sounds_, id);
    if (currentSound_ && currentSound_->playSound(soundVolume_)) host_.trace("sound", id.name);
}

void SoundController::stopSound(SoundId id) {
    if (CustomSound* sound = find(sounds_, id)) sound->stopSound();
}

void SoundController::stopCurrentSound() {
    if (currentSound_) currentSound_->stopSound();
}

void SoundController::stopAllSoundEffects() {
    for (CustomSound& sound : sounds_) sound.stopSound();
}

void SoundController::playMusic(SoundId id) {
    CustomSound* music = find(musics_, id);
    // Asking for the current music skips the stop, so a looping one plays on. An unknown id gives
    // null: the old music stops and none is current.
    if (music != currentMusic_) stopCurrentMusic();
    currentMusic_ = music;
    startCurrentMusic();
}

void SoundController::startCurrentMusic() {
    if (currentMusic_ && currentMusic_->playSound(musicVolume_)) {
        host_.trace("music", currentMusic_->name());
    }
}

void SoundController::stopCurrentMusic() {
    if (currentMusic_) currentMusic_->stopSound();
}

void SoundController::stopAllMusics() {
    for (CustomSound& music : musics_) music.stopSound();
}

void SoundController::setMusicVolume(int percent) {
    musicVolume_ = std::clamp(percent, 0, 100);
    if (currentMusic_) currentMusic_->setVolume(musicVolume_);
}

void SoundController::setSoundVolume(int percent) {
    soundVolume_ = std::max(percent, 0);
    // Several effects can sound at once, so each is adjusted, not just the current one.
    for (CustomSound& sound : sounds_) sound.setVolume(soundVolume_);
}

}  // namespace shell
