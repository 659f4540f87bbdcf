#include "professions/police/station/thief_selection.h"

namespace police {

ThiefSelection::ThiefSelection(Police_Plumdash& root)
    : ChoiceScreen(root, "ThiefSelection", {.option = "btn", .go = "btnJail"}), police_(root) {}

void ThiefSelection::onGo() {
    police_.createPoliceOutsideScreen();
    playSound(SOUND_CLICK);
}

void ThiefSelection::openTheDoor() {
    Clip& door = addClip("DoorToolSelection_Police");
    door.clip("door1").at(7, [&door] { door.remove(); });
    for (const char* half : {"door1", "door2"}) door.clip(half).gotoAndPlay(2);
}

}  // namespace police
