#include "professions/architect/dressup/room_scenes.h"

#include "professions/architect/dressup/poses.h"

namespace architect::dressup {
namespace {

enum Scene { cat = 1, mouse, chase, phone, barkingDog, jumpingDog };

constexpr const char* kDogs[] = {"dog", "dog2"};

}  // namespace

RoomScenes::RoomScenes(kit::DressUpScreen& screen, Toys& toys, kit::Wait& idle,
                       const kit::Action& rest)
    : screen_(screen), toys_(toys) {
    directCatAndMouse(rest);
    directDog(idle);
}

void RoomScenes::directCatAndMouse(const kit::Action& rest) {
    const auto watches = [this](const char* name) -> kit::Action {
        return [this, name] {
            screen_.vinka.show(pose(name));
            screen_.playSound(SOUND_EXCITED);
        };
    };
    // clang-format off
    kit::direct(screen_, {
        {"ZidoComesIn",   {{13, watches("LookAtDown")}}, 52},
        {"ToyMouseRuns",  {{3, SOUND_TOY}, {16, watches("LookAtDown2")}}, 36, rest},
        {"ToyMouseChase", {{4, SOUND_TOY}, {13, SOUND_CAT}, {16, watches("LookAtDown2")}, {21, SOUND_CAT},
                           {55, screen_.vinka.to(pose("StopZido"))}}, 65},
        {"ZidoLaughs",    {{4, SOUND_CAT}}},
    });
    // clang-format on
}

void RoomScenes::directDog(kit::Wait& idle) {
    for (const char* name : kDogs) {
        kit::Clip& dog = screen_.clip(name);
        dog.at(7, [this, &dog, &idle] {
            dog.stop();
            idle.restart();
            screen_.vinka.show(kNormal);
        });
        kit::direct(screen_, dog, {.ending = 43, .then = [this] { toys_.askForOne(); }});
    }
    const auto runsOn = [this](const char* name) -> kit::Action {
        return [this, name] { screen_.clip(name).gotoAndPlay("ani2"); };
    };
    // clang-format off
    kit::direct(screen_, {
        {"RorirBarks", {{8, screen_.vinka.to(pose("Scaerd"))}, {8, SOUND_DOG}, {8, SOUND_SCARED}}, 25, runsOn("dog")},
        {"RorirJumps", {{12, screen_.vinka.to(pose("LoveU"))}},                                    25, runsOn("dog2")},
    });
    // clang-format on
}

void RoomScenes::tick() {
    if (!next_.tickOnce()) return;
    switch (static_cast<Scene>(screen_.randomRange(cat, jumpingDog))) {
        case cat: return screen_.clip("zido").gotoAndPlay(2);
        case chase: screen_.clip("ratMC").gotoAndStop(2); [[fallthrough]];
        case mouse: return screen_.clip("ratMC.rat").gotoAndPlay(2);
        case phone: return toys_.phone.ring();
        case barkingDog: return screen_.clip("dog").gotoAndPlay(2);
        case jumpingDog: return screen_.clip("dog2").gotoAndPlay(2);
    }
}

void RoomScenes::resume() {
    putMouseAway();
    next_.on = true;
}

void RoomScenes::suspend() {
    screen_.clip("zido").gotoAndStop(1);
    putMouseAway();
    next_.on = false;
    next_.count = 0;
}

void RoomScenes::endAll() {
    suspend();
    for (const char* dog : kDogs) screen_.clip(dog).gotoAndStop(1);
}

void RoomScenes::putMouseAway() {
    screen_.clip("ratMC").gotoAndStop(1);
    screen_.clip("ratMC.rat").gotoAndStop(1);
}

}  // namespace architect::dressup
