/*
 * Adds toys, a lamp and visiting scenes to the shared dress-up screen, whose hooks it overrides.
 * The members lean on one another, so the order in which they are declared matters.
 */
#pragma once

#include "professions/architect/architect_root.h"
#include "professions/architect/dressup/room_scenes.h"
#include "professions/architect/impatience.h"

namespace architect {

// The dressing room, with its toys, its lamp and its visitors.
class VivadaraProfession : public kit::DressUpScreen {
public:
    static constexpr char kSymbol[] = "VivadaraProfession";

    static std::vector<kit::Need> names();

    explicit VivadaraProfession(Vivadara_Plumdash& root);

private:
    // In dress_up_clips.cpp.
    static kit::Roles<VivadaraProfession> vinkaRoles();
    void react(kit::Slot slot);

    void onEnter();
    void onDown(const kit::PointerEvent& event);
    void switchLamp();
    void addNormalVinka();

    void onClk(const kit::PointerEvent& event) override;
    void onSwap() override;
    void onItem(const kit::Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;

    Vivadara_Plumdash& architect_;
    // Must be declared before `toys_` and `scenes_`, which are both constructed with it; members
    // are built in the order of declaration.
    const kit::Action rest_ = [this] { addNormalVinka(); };
    kit::Wait greeting_{20, true};
    // Its `wait` is handed to `scenes_`, so it too has to exist earlier.
    Impatience idle_{{100}};
    dressup::Toys toys_;
    dressup::RoomScenes scenes_;
    // One pass counter for all the looping clips here, so a clip must not start from another's
    // count.
    int loopCntrV_ = 0;
};

}  // namespace architect
