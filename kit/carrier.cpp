/*
 * Holds at most one thing: lifting puts down whatever was carried, then ties the new one to the
 * pointer.
 */
#include "kit/carrier.h"

namespace kit {
namespace {

constexpr float kParkedX = -300;

}  // namespace

void Carrier::lift(Node& thing) {
    putDown();
    carried_ = thing;
    thing.setInert(true);
    thing.raise();
    screen_.stage().pointer().attach(thing);
    if (hidesCursor_) screen_.stage().pointer().hideCursor(thing);
}

void Carrier::putDown() {
    if (!carried_) return;
    screen_.stage().pointer().detach();
    screen_.stage().pointer().showCursor();
    // Emptied as the thing is parked, so a second putDown() does nothing.
    std::exchange(carried_, {})->x = kParkedX;
}

bool Carrier::isOver(std::string_view area) const {
    return screen_.child(area).hitsBox(screen_.stage().pointer().position());
}

}  // namespace kit
