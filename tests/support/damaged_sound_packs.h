#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "damaged_ogg.h"
#include "engine/pack.h"

// A pack with each kind of damage done, in turn, to every sound of its that has pages enough for
// every kind. The shortest are left whole.
class DamagedSoundPacks {
public:
    explicit DamagedSoundPacks(engine::Pack shipped) : shipped_(std::move(shipped)) {
        for (const engine::Sound& sound : shipped_.sounds) {
            const bool long_ = OggFile(sound.ogg).pages.size() > 3;
            damaged_.push_back(long_ ? damagedOggs(sound.ogg) : std::vector<DamagedOgg>{});
        }
        const auto some = std::ranges::find_if(damaged_, [](const auto& k) { return !k.empty(); });
        if (some != damaged_.end()) kinds_ = *some;
    }

    // As done to the first sound damaged; none if no sound has pages enough.
    const std::vector<DamagedOgg>& kinds() const { return kinds_; }

    engine::Pack pack(size_t kind) const {
        engine::Pack pack = shipped_;
        for (size_t sound = 0; sound < pack.sounds.size(); ++sound) {
            if (!damaged_[sound].empty()) pack.sounds[sound].ogg = damaged_[sound][kind].bytes;
        }
        return pack;
    }

private:
    engine::Pack shipped_;
    std::vector<std::vector<DamagedOgg>> damaged_;  // of each sound, by kind
    std::vector<DamagedOgg> kinds_;
};
