#include "professions/police/story/story_screen.h"

#include "professions/police/story/sounds.h"

namespace police_story {

using namespace kit;

KXPoliceStory::KXPoliceStory(ModuleRoot& root)
    : Screen(root, "KXPoliceStory"), vinka_(*this, "vinkaMC"), thief_(*this, "thiefMC") {
    defineRoles();
    thief_.show("ThiefCollectingDiamond");
    playSound(SOUND_DOOROPEN_POLICESTORY);
    onClick([this](const PointerEvent& event) { onClk(event.name()); });
    onFrame([this] {
        if (idle_.tickOnce()) addRandomExpression();
    });
}

void KXPoliceStory::defineRoles() {
    const OneOf urging{SOUND_HURRYUP_POLICESTORY, SOUND_COMEON_POLICESTORY,
                       SOUND_IAMWAITING_POLICESTORY};
    const Action pointAtDoor = [this] { clip("hand1").gotoAndStop(2); };
    // clang-format off
    thief_.define({
        {"ThiefCollectingDiamond", {{36, [this] { vinkaEntry(); }}}, 44},
        {"ThiefAffraid", {{2, SOUND_THIEFSCARED_POLICESTORY, When::firstPass}},
         loop(8, 2, loopCntrT_), [this] { thiefRunAwayF(); }},
        {"ThiefRunAway", {{2, SOUND_THIEFRUN_POLICESTORY}}, 5, vinka_.to("VinkaWorried")},
    });
    vinka_.define({
        {"VinkaShock",
         {{2, SOUND_SHOCK_POLICESTORY, When::firstPass},
          {8, [this] { thiefGetAffraid(); }, When::firstPass}},
         loop(8, kForever, loopCntrV_)},
        {"VinkaWorried", {{3, SOUND_LETMEREADY_POLICESTORY}}, 42, [this] { clickOnDoor(); }},
        {"VinkaKnockPS", {{4, SOUND_KNOCKKNOCK_POLICESTORY}, {8, SOUND_KNOCKKNOCK_POLICESTORY}},
         loop(11, 2, loopCntrV_), [this] { wait(); }},
        {"VinkaHurryUpPS", {{9, urging}}, 22, [this] { wait(); }},
    });
    direct(*this, {
        {"DoorIcon", {{2, SOUND_DRESSUPICONAPPEAR_POLICESTORY}}, 7, pointAtDoor},
    });
    // clang-format on
}

void KXPoliceStory::onClk(std::string_view name) {
    if (name == "doorMC") leaveFor(Movie::police);
    if (name == "btnHome") leaveFor(Movie::menu);
}

void KXPoliceStory::vinkaEntry() {
    // It ends just after a display frame, not before one, which would cut the first pass short.
    constexpr float kSeconds = 0.5f + 1.f / engine::kStepsPerSecond;
    vinka_.show("VinkaNormalP2");
    vinka_.place().tween({.x = 155}, kSeconds).then([this] {
        vinka_.show("VinkaShock");
        thiefGetAffraid();
    });
}

void KXPoliceStory::thiefGetAffraid() {
    loopCntrT_ = 0;
    thief_.show("ThiefAffraid");
}

void KXPoliceStory::thiefRunAwayF() {
    thief_.show("ThiefRunAway");
    clip("bagMC").gotoAndStop(2);
}

void KXPoliceStory::clickOnDoor() {
    clip("pIcon").gotoAndPlay(2);
    wait();
}

void KXPoliceStory::wait() {
    vinka_.show("VinkaNormalP");
    idle_.restart();
}

void KXPoliceStory::addRandomExpression() {
    loopCntrV_ = 0;
    vinka_.show(randomRange(1, 2) == 1 ? "VinkaKnockPS" : "VinkaHurryUpPS");
}

}  // namespace police_story
