#include "professions/police/story/story_screen.h"

#include "professions/police/story/sounds.h"

namespace police_story {

using namespace kit;

namespace {

constexpr char kThief[] = "thiefMC";
// Her poses as she comes in, and as she waits for the child.
constexpr char kComingIn[] = "VinkaNormalP2";
constexpr char kWaiting[] = "VinkaNormalP";

// What the story moves on in the shop, and the frame that it goes to.
struct Prop {
    const char* name;
    int frame;
};
constexpr Prop kLoot{"bagMC", 2};      // spilt as he runs off
constexpr Prop kDoorIcon{"pIcon", 2};  // comes up once she is ready
constexpr Prop kPointer{"hand1", 2};   // points at it

}  // namespace

KXPoliceStory::KXPoliceStory(ModuleRoot& root)
    : Screen(root, kSymbol), vinka_(*this), thief_(*this, kThief) {
    thief_.define(thiefRoles(), *this);
    vinka_.define(vinkaRoles(), *this);
    direct(*this, doorRoles(), *this);
    thief_.show("ThiefCollectingDiamond");
    playSound(SOUND_DOOROPEN_POLICESTORY);
    onClick([this](const PointerEvent& event) { onClk(event); });
    onFrame([this] {
        if (idle_.tickOnce()) addRandomExpression();
    });
}

kit::Roles<KXPoliceStory> KXPoliceStory::thiefRoles() {
    using Self = KXPoliceStory;
    // clang-format off
    return {
        {"ThiefCollectingDiamond", {{36, &Self::vinkaEntry}}, 44},
        {"ThiefAffraid", {{2, SOUND_THIEFSCARED_POLICESTORY, When::firstPass}},
         loop(8, 2, &Self::loopCntrT_), &Self::thiefRunAwayF},
        {"ThiefRunAway", {{2, SOUND_THIEFRUN_POLICESTORY}}, 5, next(&Self::vinka_, "VinkaWorried")},
    };
    // clang-format on
}

kit::Roles<KXPoliceStory> KXPoliceStory::vinkaRoles() {
    using Self = KXPoliceStory;
    const OneOf urging{SOUND_HURRYUP_POLICESTORY, SOUND_COMEON_POLICESTORY,
                       SOUND_IAMWAITING_POLICESTORY};
    // clang-format off
    return {
        {"VinkaShock",
         {{2, SOUND_SHOCK_POLICESTORY, When::firstPass},
          {8, &Self::thiefGetAffraid, When::firstPass}},
         loop(8, kForever, &Self::loopCntrV_)},
        {"VinkaWorried", {{3, SOUND_LETMEREADY_POLICESTORY}}, 42, &Self::clickOnDoor},
        {"VinkaKnockPS", {{4, SOUND_KNOCKKNOCK_POLICESTORY}, {8, SOUND_KNOCKKNOCK_POLICESTORY}},
         loop(11, 2, &Self::loopCntrV_), &Self::wait},
        {"VinkaHurryUpPS", {{9, urging}}, 22, &Self::wait},
    };
    // clang-format on
}

kit::Roles<KXPoliceStory> KXPoliceStory::doorRoles() {
    using Self = KXPoliceStory;
    const auto pointAtDoor = [](Self& self) {
        self.clip(kPointer.name).gotoAndStop(kPointer.frame);
    };
    return {{"DoorIcon", {{2, SOUND_DRESSUPICONAPPEAR_POLICESTORY}}, 7, pointAtDoor}};
}

std::vector<Need> KXPoliceStory::names() {
    std::vector<Need> rows = namesOf(thiefRoles(), Where::holder);
    kit::add(rows, namesOf(vinkaRoles(), Where::holder));
    kit::add(rows, namesOf(doorRoles(), Where::timeline));
    for (const char* pose : {kComingIn, kWaiting}) rows.push_back({pose, "", {2}});
    kit::add(rows, kit::childrenOf(kSymbol, {{kLoot.name, {kLoot.frame}},
                                             {kDoorIcon.name, {kDoorIcon.frame}},
                                             {kPointer.name, {kPointer.frame}},
                                             {"btnHome", {}, 1, true},
                                             {kThief, {}, 1, true},
                                             CharacterHolder::asked()}));
    // The door's button, which a tap is compared with, is there once the door has come up.
    rows.push_back({.clip = kSymbol,
                    .child = std::string(kDoorIcon.name) + ".doorMC",
                    .anyChild = true,
                    .sentTo = {kDoorIcon.frame}});
    return rows;
}

void KXPoliceStory::onClk(const PointerEvent& event) {
    if (event.is("doorMC")) leaveFor(Movie::police);
    if (event.is("btnHome")) leaveFor(Movie::menu);
}

void KXPoliceStory::vinkaEntry() {
    // It ends just after a display frame, not before one, which would cut the first pass short.
    constexpr float kSeconds = 0.5f + 1.f / engine::kStepsPerSecond;
    vinka_.show(kComingIn);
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
    clip(kLoot.name).gotoAndStop(kLoot.frame);
}

void KXPoliceStory::clickOnDoor() {
    clip(kDoorIcon.name).gotoAndPlay(kDoorIcon.frame);
    wait();
}

void KXPoliceStory::wait() {
    vinka_.show(kWaiting);
    idle_.restart();
}

void KXPoliceStory::addRandomExpression() {
    loopCntrV_ = 0;
    vinka_.show(randomRange(1, 2) == 1 ? "VinkaKnockPS" : "VinkaHurryUpPS");
}

}  // namespace police_story
