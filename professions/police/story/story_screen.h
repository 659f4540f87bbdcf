#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"

namespace police_story {

// Vinka surprises a thief in a jeweller's shop. He gets away, and a door leads to her uniform.
class KXPoliceStory : public kit::Screen {
public:
    static constexpr char kSymbol[] = "KXPoliceStory";

    static std::vector<kit::Need> names();

    explicit KXPoliceStory(kit::ModuleRoot& root);

private:
    static kit::Roles<KXPoliceStory> thiefRoles();
    static kit::Roles<KXPoliceStory> vinkaRoles();
    static kit::Roles<KXPoliceStory> doorRoles();
    void onClk(const kit::PointerEvent& event);

    // The story, in its order.
    void vinkaEntry();
    void thiefGetAffraid();
    void thiefRunAwayF();
    void clickOnDoor();
    void wait();
    void addRandomExpression();

    kit::CharacterHolder vinka_;
    kit::CharacterHolder thief_;
    kit::Wait idle_{60};
    int loopCntrV_ = 0;
    int loopCntrT_ = 0;
};

}  // namespace police_story
