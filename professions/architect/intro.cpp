#include "professions/architect/intro.h"

#include "professions/architect/sounds.h"

namespace architect {
namespace {

std::string named(std::string_view clip) {
    return std::string(clip) + "_Intro_Architect";
}

}  // namespace

// What it asks of the pack by name, besides its own clip.
std::vector<kit::Need> IntroScreen_Vivadara::names() {
    return {
        {"IntroScreen_Vivadara", "catMC", {}, 1, true},
        {"IntroScreen_Vivadara", "dogMC", {}, 1, true},
        {"IntroScreen_Vivadara", "dressupIcon", {}},
        {"IntroScreen_Vivadara", "hand1", {}},
        {"IntroScreen_Vivadara", "obj1", {}},
        {"IntroScreen_Vivadara", "obj2", {}},
        {"IntroScreen_Vivadara", "vinkaMC", {}, 1, true},
    };
}

IntroScreen_Vivadara::IntroScreen_Vivadara(Vivadara_Plumdash& root)
    : Screen(root, kSymbol),
      architect_(root),
      vinka_(*this, "vinkaMC"),
      dog_(*this, "dogMC"),
      cat_(*this, "catMC") {
    definePets();
    defineVinka();
    kit::direct(*this, clip("dressupIcon"),
                {.cues = {{2, SOUND_ICONAPPEAR}}, .ending = 7, .then = [this] {
                     clip("hand1").gotoAndStop(2);
                 }});
    cat_.show(named("CatMesh1"));
    dog_.show(named("DogMesh1"));

    onFrame([this] {
        if (entry_.tickOnce()) vinka_.show(named("VinkaEntry"));
    });
    onPress([this](const kit::PointerEvent& event) {
        if (event.name() == "doorMC") onDoor();
    });
}

void IntroScreen_Vivadara::definePets() {
    const kit::Action messSettles = [this] {
        clip("obj1").stop();
        clip("obj2").stop();
    };
    dog_.define({
        {named("DogMesh1"), {}, 17, dog_.to(named("DogMesh2"))},
        {named("DogRun"), {{2, SOUND_DOG}, {4, messSettles}}, 9},
        // A slower take, which the story does not use.
        {"DogMesh1_Introcopy_Architect", {}, 24, dog_.to(named("DogMesh2"))},
        {"DogRun_Introcopy_Architect", {{8, messSettles}}, 17},
    });
    cat_.define({{named("CatRun"), {}, 33, vinka_.to(named("VinkaKnock"))}});
}

void IntroScreen_Vivadara::defineVinka() {
    const auto passes = [this](int count) { return kit::loop(8, count, loopCntV_).resetting(); };
    const auto seesTheMess = [this] {
        vinka_.show(named("VinkaShock"));
        playSound(SOUND_CAT);
    };
    const auto petsFlee = [this] {
        dog_.show(named("DogRun"));
        cat_.show(named("CatRun"));
        vinka_.show(named("VinkaTense"));
    };
    const auto offerTheDoor = [this] {
        if (Clip& icon = clip("dressupIcon"); icon.currentFrame() == 1) icon.gotoAndPlay(2);
        vinka_.show(named("VinkaTense2"));
    };
    // clang-format off
    vinka_.define({
        {named("VinkaEntry"),  {},                                             5,         seesTheMess},
        {named("VinkaShock"),  {{2, SOUND_SHOCKED, kit::When::firstPass}},     passes(2), petsFlee},
        {named("VinkaKnock"),  {{4, SOUND_KNOCKKNOCK}, {9, SOUND_KNOCKKNOCK}}, 12,        vinka_.to(named("VinkaHelp"))},
        {named("VinkaHelp"),   {{7, SOUND_HELPME}},                            86,        offerTheDoor},
        {named("VinkaTense2"), {},                                             passes(6), vinka_.to(named("VinkaKnock"))},
    });
    // clang-format on
}

void IntroScreen_Vivadara::onDoor() {
    clip("hand1").gotoAndStop(1);
    architect_.startLevel();
    playSound(SOUND_CLICK);
}

}  // namespace architect
