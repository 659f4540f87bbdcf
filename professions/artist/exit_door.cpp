#include "professions/artist/exit_door.h"

#include "professions/artist/sounds.h"

namespace artist {

void closeExitDoor(kit::Screen& screen, kit::Action closed) {
    screen.sounds().stopAllSoundEffects();
    if (!screen.find("doorCloseExit")) {
        kit::Clip& door = screen.addClip("DoorCloseExit_Artist");
        door.name = "doorCloseExit";
        door.clip("door1").at(8, std::move(closed));
        door.clip("door1").gotoAndPlay(2);
        door.clip("door2").gotoAndPlay(2);
        screen.playSound(SOUND_DOORCLOSE);
    }
    screen.playSound(SOUND_CLICK);
}

}  // namespace artist
