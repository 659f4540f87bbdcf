#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/police/police_root.h"

namespace police {

// Two thieves gloat in the street until Vinka arrives and catches the chosen one.
class PoliceOutsideScreen : public Screen {
public:
    static constexpr char kSymbol[] = "PoliceOutsideScreen";

    static std::vector<kit::Need> names();

    explicit PoliceOutsideScreen(Police_Plumdash& root);

    // Freezes the scene behind a signature pad. Nothing in the game does.
    void createSignature();

private:
    void placeThieves();
    static kit::Roles<PoliceOutsideScreen> thiefRoles();
    static kit::Roles<PoliceOutsideScreen> iconRoles();
    static kit::Roles<PoliceOutsideScreen> vinkaRoles();

    void onEnter();
    void onClk(const PointerEvent& event);
    void arrive();
    void frightenThieves();
    void grabThief();
    void showIcon() { clip("pIcon").gotoAndPlay(2); }
    void waitIn(std::string_view pose);
    void addRandomExpression();

    Police_Plumdash& police_;
    Outfit outfit_;
    CharacterHolder vinka_;
    Wait arrival_{100, true};
    Wait idle_{60};
    Wait bubble_{80};
    bool gloated_ = false;
    int loopCntr_ = 0;  // of the second thief's fright
    int loopCntrV_ = 0;
};

}  // namespace police
