/*
 * Plays the opening as a chain of clips, each starting the next from its role. After a wait Vinka
 * enters and is shocked, the pets flee, and the end of the cat's run sets her knocking and calling
 * for help. Then the door icon grows in, and she goes round between VinkaTense2, VinkaKnock and
 * VinkaHelp until the door press starts the level.
 */
#include "professions/architect/intro.h"

#include "professions/architect/icon.h"
#include "professions/architect/sounds.h"

namespace architect {
namespace {

std::string named(std::string_view clip) {
    return std::string(clip) + "_Intro_Architect";
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> IntroScreen_Vivadara::names() {
    std::vector<kit::Need> rows;
    for (const auto& roles : {dogRoles(), catRoles(), vinkaRoles()})
        kit::add(rows, kit::namesOf(roles, kit::Where::holder));
    // These two clips are shown but have no role, so namesOf() cannot find them in the tables
    // above.
    for (const char* pet : {"CatMesh1", "VinkaTense"}) rows.push_back({named(pet), "", {2}});
    // The door's button is there once the door has come up.
    rows.push_back({.clip = kSymbol,
                    .child = "dressupIcon.doorMC",
                    .anyChild = true,
                    .sentTo = {icon::kGrows}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"catMC", {}, 1, true},
                                             {"dogMC", {}, 1, true},
                                             icon::asked("dressupIcon"),
                                             {"hand1", {}},
                                             {"obj1", {}},
                                             {"obj2", {}},
                                             kit::CharacterHolder::asked()}));
    return rows;
}

IntroScreen_Vivadara::IntroScreen_Vivadara(Vivadara_Plumdash& root)
    : Screen(root, kSymbol),
      architect_(root),
      vinka_(*this),
      dog_(*this, "dogMC"),
      cat_(*this, "catMC") {
    // The roles are defined before the first clips are shown, and DogMesh1 already needs its own:
    // at frame 17 it leads to DogMesh2.
    dog_.define(dogRoles(), *this);
    cat_.define(catRoles(), *this);
    vinka_.define(vinkaRoles(), *this);
    // The hand moves to frame 2 once the icon has finished growing, and onDoor() sends it back to
    // 1.
    icon::direct(*this, clip("dressupIcon"), [this] { clip("hand1").gotoAndStop(2); });
    cat_.show(named("CatMesh1"));
    dog_.show(named("DogMesh1"));

    onFrame([this] {
        if (entry_.tickOnce()) vinka_.show(named("VinkaEntry"));
    });
    onPress([this](const kit::PointerEvent& event) {
        if (event.is("doorMC")) onDoor();
    });
}

kit::Roles<IntroScreen_Vivadara> IntroScreen_Vivadara::dogRoles() {
    using Self = IntroScreen_Vivadara;
    const auto messSettles = [](Self& self) {
        self.clip("obj1").stop();
        self.clip("obj2").stop();
    };
    return {
        {named("DogMesh1"), {}, 17, kit::next(named("DogMesh2"))},
        {named("DogRun"), {{2, SOUND_DOG}, {4, messSettles}}, 9},
    };
}

kit::Roles<IntroScreen_Vivadara> IntroScreen_Vivadara::catRoles() {
    using Self = IntroScreen_Vivadara;
    // The cat drives Vinka here. Her VinkaTense has no role and so no next step of its own; she
    // leaves it when this run reaches frame 33. Without that ending the story would stop before
    // the door is offered.
    return {{named("CatRun"), {}, 33, kit::next(&Self::vinka_, named("VinkaKnock"))}};
}

kit::Roles<IntroScreen_Vivadara> IntroScreen_Vivadara::vinkaRoles() {
    using Self = IntroScreen_Vivadara;
    // VinkaShock, with 2 passes, and VinkaTense2, with 6, count in the same loopCntV_, so one must
    // not leave its count behind for the other.
    const auto passes = [](int count) { return kit::loop(8, count, &Self::loopCntV_).resetting(); };
    const auto seesTheMess = [](Self& self) {
        self.vinka_.show(named("VinkaShock"));
        self.playSound(SOUND_CAT);
    };
    const auto petsFlee = [](Self& self) {
        self.dog_.show(named("DogRun"));
        self.cat_.show(named("CatRun"));
        self.vinka_.show(named("VinkaTense"));
    };
    const auto offerTheDoor = [](Self& self) {
        // Vinka comes back here on each round of her calls. The door is started from frame 1
        // alone, so a later round does not make it grow again.
        if (Clip& door = self.clip("dressupIcon"); door.currentFrame() == 1)
            door.gotoAndPlay(icon::kGrows);
        self.vinka_.show(named("VinkaTense2"));
    };
    // clang-format off
    return {
        {named("VinkaEntry"),  {},                                             5,         seesTheMess},
        {named("VinkaShock"),  {{2, SOUND_SHOCKED, kit::When::firstPass}},     passes(2), petsFlee},
        {named("VinkaKnock"),  {{4, SOUND_KNOCKKNOCK}, {9, SOUND_KNOCKKNOCK}}, 12,        kit::next(named("VinkaHelp"))},
        {named("VinkaHelp"),   {{7, SOUND_HELPME}},                            86,        offerTheDoor},
        {named("VinkaTense2"), {},                                             passes(6), kit::next(named("VinkaKnock"))},
    };
    // clang-format on
}

void IntroScreen_Vivadara::onDoor() {
    clip("hand1").gotoAndStop(1);
    architect_.startLevel();
    playSound(SOUND_CLICK);
}

}  // namespace architect
