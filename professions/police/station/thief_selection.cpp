/*
 * Takes the child from the line-up of thieves to the street, and removes the opening doors once
 * they have finished moving.
 */
#include "professions/police/station/thief_selection.h"

#include "kit/doors.h"

namespace police {

ThiefSelection::ThiefSelection(Police_Plumdash& root)
    : ChoiceScreen(root, kSymbol, setup()), police_(root) {}

void ThiefSelection::onGo() {
    police_.createPoliceOutsideScreen();
    playSound(SOUND_CLICK);
}

void ThiefSelection::openTheDoor() {
    Clip& door = addClip("DoorToolSelection_Police");
    kit::moveDoors(door, [&door] { door.remove(); });
}

}  // namespace police
