/*
 * Stages small scenes around Vinka at random moments. tick() runs a wait, draws one of six scenes
 * and starts its clip; the roles in petRoles() and the handlers set by directDog() then carry it
 * on from frame to frame. resume() switches that wait on, and suspend() switches it off and clears
 * its count. A dog that runs his full course ends in Toys::askForOne(), so his visit leads to
 * Vinka's next wish.
 */
#include "professions/architect/dressup/room_scenes.h"

#include "professions/architect/dressup/poses.h"

namespace architect::dressup {
namespace {

// The draw in tick() runs from cat to jumpingDog, 1 to 6, so these two must stay first and last,
// and a new scene between them needs its own case there.
enum Scene { cat = 1, mouse, chase, phone, barkingDog, jumpingDog };

constexpr char kCat[] = "zido";
constexpr int kCatComes = 2;

// The toy mouse runs alone on the first frame of its clip, and is chased on the second.
constexpr char kMouse[] = "ratMC";
constexpr char kRat[] = "ratMC.rat";
constexpr int kAlone = 1;
constexpr int kChased = 2;
constexpr int kRatRuns = 2;

// A dog runs in from frame 2, stops on 7 for his trick, runs on from ani2 and is gone on 43.
constexpr const char* kDogs[] = {"dog", "dog2"};
constexpr int kDogComes = 2;
constexpr int kDogStops = 7;
constexpr char kDogRunsOn[] = "ani2";
constexpr int kDogGone = 43;

}  // namespace

std::vector<kit::Need> RoomScenes::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(petRoles(), kit::Where::timeline);
    rows.push_back({screen, kCat, {kCatComes}});
    rows.push_back({screen, kMouse, {kChased}});
    // The rat is asked for once with ratMC on frame 1 and once on frame 2, as tick() can start it
    // in either scene.
    for (const int scene : {kAlone, kChased})
        rows.push_back({.clip = screen, .child = kRat, .frames = {kRatRuns}, .sentTo = {scene}});
    for (const char* dog : kDogs)
        rows.push_back({screen, dog, {kDogComes, kDogStops, kDogGone, kDogRunsOn}});
    return rows;
}

RoomScenes::RoomScenes(kit::DressUpScreen& screen, Toys& toys, kit::Wait& idle,
                       const kit::Action& rest)
    : screen_(screen), toys_(toys), rest_(rest) {
    kit::direct(screen_, petRoles(), *this, &screen_.vinka);
    directDog(idle);
}

// Vinka watches the cat and the toy mouse, and answers the dogs' tricks.
kit::Roles<RoomScenes> RoomScenes::petRoles() {
    using Self = RoomScenes;
    const auto rest = [](Self& self) { self.rest_(); };
    const auto runsOn = [](const char* dog) {
        return [dog](Self& self) { self.screen_.clip(dog).gotoAndPlay(kDogRunsOn); };
    };
    const auto [barks, jumps] = kDogs;
    // clang-format off
    return {
        {"ZidoComesIn",   {{13, kit::next(pose("LookAtDown"))}, {13, SOUND_EXCITED}}, 52},
        {"ToyMouseRuns",  {{3, SOUND_TOY}, {16, kit::next(pose("LookAtDown2"))}, {16, SOUND_EXCITED}}, 36, rest},
        {"ToyMouseChase", {{4, SOUND_TOY}, {13, SOUND_CAT}, {16, kit::next(pose("LookAtDown2"))}, {16, SOUND_EXCITED},
                           {21, SOUND_CAT}, {55, kit::next(pose("StopZido"))}}, 65},
        {"ZidoLaughs",    {{4, SOUND_CAT}}},
        {"RorirBarks",    {{8, kit::next(pose("Scaerd"))}, {8, SOUND_DOG}, {8, SOUND_SCARED}}, 25, runsOn(barks)},
        {"RorirJumps",    {{12, kit::next(pose("LoveU"))}},                                    25, runsOn(jumps)},
    };
    // clang-format on
}

void RoomScenes::directDog(kit::Wait& idle) {
    for (const char* name : kDogs) {
        kit::Clip& dog = screen_.clip(name);
        // Frame 7 halts the dog for his trick. When the trick clip reaches frame 25, runsOn sends
        // him on from ani2, and frame 43 brings the wish. The handler holds dog and idle by
        // reference, so both must outlive it.
        dog.at(kDogStops, [this, &dog, &idle] {
            dog.stop();
            idle.restart();
            screen_.vinka.show(kNormal);
        });
        kit::direct(screen_, dog, {.ending = kDogGone, .then = [this] { toys_.askForOne(); }});
    }
}

void RoomScenes::tick() {
    if (!next_.tickOnce()) return;
    switch (static_cast<Scene>(screen_.randomRange(cat, jumpingDog))) {
        case cat: return screen_.clip(kCat).gotoAndPlay(kCatComes);
        // The chase moves ratMC to frame 2 before the rat is looked up and started. The plain
        // mouse scene relies on ratMC standing at frame 1, where putMouseAway() leaves it.
        case chase: screen_.clip(kMouse).gotoAndStop(kChased); [[fallthrough]];
        case mouse: return rat().gotoAndPlay(kRatRuns);
        case phone: return toys_.phone.ring();
        case barkingDog: return screen_.clip(kDogs[0]).gotoAndPlay(kDogComes);
        case jumpingDog: return screen_.clip(kDogs[1]).gotoAndPlay(kDogComes);
    }
}

void RoomScenes::resume() {
    putMouseAway();
    next_.on = true;
}

// With the count at zero, the next scene gets its full wait after resume(). A dog already in the
// room runs on.
void RoomScenes::suspend() {
    screen_.clip(kCat).gotoAndStop(1);
    putMouseAway();
    next_.on = false;
    next_.count = 0;
}

// A dog stopped on frame 1 does not get to frame 43, so his wish is dropped too.
void RoomScenes::endAll() {
    suspend();
    for (const char* dog : kDogs) screen_.clip(dog).gotoAndStop(1);
}

void RoomScenes::putMouseAway() {
    screen_.clip(kMouse).gotoAndStop(kAlone);
    rat().gotoAndStop(1);
}

kit::Clip& RoomScenes::rat() const {
    return screen_.clip(kRat);
}

}  // namespace architect::dressup
