/*
 * Silences the effects, puts up a door whose two leaves swing together, and runs the given action
 * when the first leaf reaches its shut frame.
 */
#include "professions/artist/exit_door.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

constexpr char kDoor[] = "DoorCloseExit_Artist";
// Both leaves swing from their frame 2; the first is shut on its frame 8.
constexpr char kFirstLeaf[] = "door1";
constexpr char kSecondLeaf[] = "door2";
constexpr int kShut = 8;

}  // namespace

void closeExitDoor(kit::Screen& screen, kit::Action closed) {
    // This comes first, or it would cut off the door and the click played below.
    screen.sounds().stopAllSoundEffects();
    // While the door is up, a further call only clicks, and its `closed` is dropped.
    if (!screen.find("doorCloseExit")) {
        kit::Clip& door = screen.addClip(kDoor);
        door.name = "doorCloseExit";
        door.clip(kFirstLeaf).at(kShut, std::move(closed));
        door.clip(kFirstLeaf).gotoAndPlay(2);
        door.clip(kSecondLeaf).gotoAndPlay(2);
        screen.playSound(SOUND_DOORCLOSE);
    }
    screen.playSound(SOUND_CLICK);
}

std::vector<kit::Need> exitDoorNames() {
    return kit::childrenOf(kDoor, {{""}, {kFirstLeaf, {2, kShut}}, {kSecondLeaf, {2}}});
}

}  // namespace artist
