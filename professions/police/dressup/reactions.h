#pragma once

#include "kit/wait.h"
#include "professions/police/in_hand.h"
#include "professions/police/police_root.h"

namespace police {

class KXPoliceProffession;

// Vinka on the dress-up: her comments, her answers to the thief, and what she does when left alone.
class Reactions {
public:
    explicit Reactions(KXPoliceProffession& screen);

    static std::vector<kit::Need> names();
    // Her clips that may show while the child dresses her: all but her greeting, which is over
    // before the strip opens.
    static std::vector<std::string> poses();

    Wait idle{150};
    // One counter for all her loops. What a clip leaves in it shortens the next, unless it is
    // cleared.
    int loopCntrV = 0;

    bool isNormal() const;
    // Does nothing after Done, so that no gag breaks her goodbye off.
    void show(std::string_view symbol);
    // The same, with the idle wait off and a fresh count of loops.
    void interruptWith(std::string_view symbol);
    void greet();
    void showNormal();
    // Back to normal, and waiting for the child.
    void rest();

    void commentOn(const Item& clothing);
    // Lays the torch's beam or the binoculars' view over the screen.
    void search(InHand with);
    void tick();

private:
    static kit::Roles<Reactions> vinkaRoles();
    static kit::Roles<Reactions> searchRoles();

    void randomExpression();
    void lookingDone();
    void vinkaHurryDone();
    void knockingDone();
    void praiseHairOrCap();

    KXPoliceProffession& screen_;
    bool firstTime_ = true;  // she has not yet finished telling the child to hurry
};

}  // namespace police
