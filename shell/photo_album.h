#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/image.h"

namespace shell {

// In the order of the map.
enum class Profession { police, farmer, chef, doctor, artist, architect };
inline constexpr size_t kProfessions = 6;
inline constexpr std::array<std::string_view, kProfessions> kProfessionNames{
    "police", "farmer", "chef", "doctor", "artist", "architect"};

struct PhotoSlot {
    std::shared_ptr<const engine::Image> image;  // null while the slot is empty
    float scale = 1;                             // at which the gallery shows it
};

// The pictures taken since the start: four of each profession, the fifth replacing the first.
class PhotoAlbum {
public:
    static constexpr size_t kSlots = 4;

    void add(Profession profession, PhotoSlot photo) {
        Page& page = pages_[static_cast<size_t>(profession)];
        page.slots[page.counter] = std::move(photo);
        page.counter = (page.counter + 1) % kSlots;
    }

    const std::array<PhotoSlot, kSlots>& slots(Profession profession) const {
        return pages_[static_cast<size_t>(profession)].slots;
    }

private:
    struct Page {
        std::array<PhotoSlot, kSlots> slots;
        size_t counter = 0;
    };

    std::array<Page, kProfessions> pages_;
};

}  // namespace shell
