/*
 * Shows the shell's photos in an album. The screen's constructor wires the close button and the
 * scroller, then puts each photo in the holder for its profession and slot. One function spells
 * the holder names both for the list of needs and for the lookup, so the two cannot drift apart.
 */
#include "hub/gallery/gallery.h"

#include "engine/graphics.h"

namespace gallery {

Gallery::Gallery(shell::Shell& shell, engine::Assets assets) : ModuleOf(shell, assets) {}

using namespace kit;

namespace {

constexpr Point kPictureInHolder{10, 10};

constexpr char kClose[] = "btnClose";
constexpr char kStrip[] = "strip";
// It opens by its leaf and then goes.
constexpr char kDoor[] = "door";
constexpr char kLeaf[] = "door.door1";

// A page of the album for each profession on the strip, with a holder for each of its photos:
// "strip.page_chef.pic2MC_chef".
std::string holderOf(size_t slot, std::string_view job) {
    // Slots count from 0 but the names from 1, hence the added one: slot 1 of chef gives
    // pic2MC_chef.
    return std::string(kStrip) + ".page_" + std::string(job) + ".pic" + std::to_string(slot + 1) +
           "MC_" + std::string(job);
}

}  // namespace

void Gallery::startGame() {
    add<KXGallery>(*this);
}

std::vector<Need> KXGallery::names() {
    std::vector<Need> rows =
        childrenOf(kSymbol, {{kClose, {}, 1, true}, {kDoor, {}, 1, true}, {kStrip, {}, 1, true}});
    rows.push_back({kSymbol, kLeaf});
    for (std::string_view job : shell::kProfessionNames) {
        for (size_t slot = 0; slot < shell::PhotoAlbum::kSlots; ++slot)
            rows.push_back({kSymbol, holderOf(slot, job), {}, 1, true});
    }
    return rows;
}

KXGallery::KXGallery(Gallery& root) : Screen(root, kSymbol) {
    child(kClose).onClick([this](const PointerEvent&) { leaveFor(Movie::menu); });
    scroller_.scroll(child(kStrip));
    placePictures();

    Clip& leaf = clip(kLeaf);
    leaf.at(engine::Frame::last(), [this] { child(kDoor).remove(); });
}

void KXGallery::placePictures() {
    // One index picks both the name and the Profession, so kProfessionNames must keep the enum's
    // order.
    for (size_t page = 0; page < shell::kProfessions; ++page) {
        const std::string_view job = shell::kProfessionNames[page];
        size_t slot = 0;
        for (const auto& photo : shell().photos.slots(static_cast<shell::Profession>(page))) {
            // The slot moves on before the empty check, so a gap shifts nothing: with slot 0
            // empty, slot 1's photo still goes to pic2.
            Node& holder = child(holderOf(slot++, job));
            if (!photo.image) continue;
            Node& picture = holder.add<engine::Bitmap>(stage(), photo.image);
            picture.name = "photo";
            picture.moveTo(kPictureInHolder);
            picture.setScale(photo.scale);
        }
    }
}

}  // namespace gallery
