#include "hub/gallery/gallery.h"

#include "engine/graphics.h"

namespace gallery {

Gallery::Gallery(shell::Shell& shell, engine::Assets assets) : ModuleRoot(shell, assets) {
    need(names());
}

using namespace kit;

namespace {

constexpr Point kPictureInHolder{10, 10};

}  // namespace

void Gallery::startGame() {
    add<KXGallery>(*this);
}

KXGallery::KXGallery(Gallery& root) : Screen(root, "KXGallery") {
    child("btnClose").onClick([this](const PointerEvent&) { leaveFor(Movie::menu); });
    scroller_.scroll(child("strip"));
    placePictures();

    Clip& leaf = clip("door.door1");
    leaf.at(leaf.totalFrames(), [this] { child("door").remove(); });
}

void KXGallery::placePictures() {
    for (size_t page = 0; page < shell::kProfessions; ++page) {
        const std::string holderOfPage = "MC_" + std::string(shell::kProfessionNames[page]);
        int number = 0;
        for (const auto& slot : shell().photos.slots(static_cast<shell::Profession>(page))) {
            Node& holder = child("pic" + std::to_string(++number) + holderOfPage);
            if (!slot.image) continue;
            Node& picture = holder.add<engine::Bitmap>(stage(), slot.image);
            picture.name = "photo";
            picture.moveTo(kPictureInHolder);
            picture.setScale(slot.scale);
        }
    }
}

}  // namespace gallery
