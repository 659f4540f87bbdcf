/*
 * Lets the child carry a toy to Vinka and lets her wish for one. A press on a toy lifts its copy
 * through the carrier, and a later press over hitMC puts it down and shows the pose that goes with
 * it. The kToys table ties these names together for pickUp(), give(), showUnused() and the locks.
 * askForOne() may lock toys that she did not wish for, and tidy() opens them again.
 */
#include "professions/architect/dressup/toys.h"

#include "professions/architect/dressup/poses.h"

namespace architect::dressup {
namespace {

// The name is what the child presses, the copy is what the carrier lifts, and the pose is what
// Vinka shows once she has been given the toy.
struct Toy {
    std::string_view name;
    std::string_view copy;
    std::string_view pose;
};

constexpr char kPhone[] = "mobileMC";
constexpr char kJar[] = "lollypop";

constexpr Toy kToys[] = {
    {"remote", "Dremote", "Remote"},
    {"ball", "Dball", "Ball"},
    {kPhone, "DmobileMC", "Mobile"},
    {kJar, "Dlollypop", "Eat"},
};

// One fewer lolly in the jar at each pick, down to the last of its frames.
constexpr int kJarFrames = 4;

// It flies once round her head.
constexpr char kAeroplane[] = "aeroplane";
constexpr int kTakesOff = 2;
constexpr int kHums = 3;
constexpr int kLands = 32;

constexpr char kBubble[] = "bubbleV";
constexpr char kHint[] = "bubbleV.hint";
constexpr int kAsks = 2;
// Each wish must be a name in kToys, or askForOne() would lock the whole row, and needs a hint
// label: "ball" becomes "fr_ball".
constexpr std::string_view kWishes[] = {"lollypop", "ball", "remote"};

std::string hintOf(std::string_view wish) {
    return "fr_" + std::string(wish);
}

}  // namespace

std::vector<kit::Need> Toys::names(const std::string& screen) {
    std::vector<kit::Need> rows;
    std::vector<kit::Asks> poses;
    for (const Toy& toy : kToys) {
        for (const std::string_view node : {toy.name, toy.copy})
            rows.push_back({screen, std::string(node), {}, 1, true});
        poses.push_back({pose(toy.pose)});
    }
    kit::add(rows, kit::namesOf(std::move(poses), kit::Where::holder));
    std::vector<engine::Frame> jar, hints;
    // This gives 2, 3 and 4, the frames that pickUp() can send the jar to.
    for (int frame = 2; frame <= kJarFrames; ++frame) jar.push_back(frame);
    for (const std::string_view wish : kWishes) hints.push_back(hintOf(wish));
    kit::add(rows, kit::childrenOf(screen, {{kJar, jar},
                                            RingingPhone::asked(kPhone),
                                            {kAeroplane, {kTakesOff, kHums, kLands}},
                                            {kBubble, {kAsks}},
                                            {"hitMC", {}, 1, true}}));
    // The hint is asked as the bubble pops up, or while it still shows the last one.
    kit::add(rows, kit::hintNames(screen, kHint, hints));
    rows.push_back({.clip = screen, .child = kHint, .frames = hints, .sentTo = {kAsks}});
    return rows;
}

// The phone is declared before screen_ and so is built first; it must take the parameter, as the
// member is not yet set.
Toys::Toys(kit::DressUpScreen& screen, const kit::Action& landed)
    : phone(screen, kPhone), screen_(screen), carrier_(screen) {
    // hitMC stays inert while the hand is empty: pickUp() wakes it and give() puts it back to
    // sleep.
    screen.child("hitMC").setInert(true);
    kit::direct(screen, screen.clip(kAeroplane),
                {.cues = {{kHums, SOUND_PLANE}}, .ending = kLands, .then = landed});
}

void Toys::pickUp(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    for (const Toy& toy : kToys) {
        // Once a toy is lifted, isCarrying() skips the remaining rows, so one press takes at most
        // one toy.
        if (!event.is(toy.name) || isCarrying()) continue;
        if (name == kJar) {
            kit::Clip& jar = screen_.clip(name);
            // From frame 1 the picks lead to 2, 3 and 4; after that min(5, 4) keeps the jar on 4.
            jar.gotoAndStop(std::min(jar.currentFrame() + 1, kJarFrames));
        }
        carrier_.lift(screen_.child(toy.copy));
        screen_.child("hitMC").setInert(false);
        showUnused();
    }
}

bool Toys::give() {
    kit::Clip& aeroplane = screen_.clip(kAeroplane);
    for (const Toy& toy : kToys) {
        if (!carrier_.carries(toy.copy) || !carrier_.isOver("hitMC")) continue;
        const bool flies = toy.name == "remote";
        // The remote is refused while the aeroplane is away from frame 1, and stays in the hand.
        if (flies && aeroplane.currentFrame() != 1) return false;

        carrier_.putDown();
        screen_.child("hitMC").setInert(true);
        screen_.clip(kBubble).gotoAndStop(1);
        screen_.vinka.show(pose(toy.pose));
        // A toy other than the remote cuts a flight short: the jump to frame 1 passes over frame
        // 32, where `landed` would have come.
        flies ? aeroplane.gotoAndPlay(kTakesOff) : landAeroplane();
        return true;
    }
    return false;
}

void Toys::keepOnTop() {
    if (isCarrying()) carrier_.carried()->raise();
}

void Toys::askForOne() {
    const std::string_view wish = kWishes[screen_.randomRange(0, 2)];

    kit::Clip& bubble = screen_.clip(kBubble);
    // A bubble that is already open stays as it is and just changes its hint, except for the jar,
    // which makes it pop up again.
    if (wish == kJar || bubble.currentFrame() == 1) bubble.gotoAndPlay(kAsks);
    screen_.clip(kHint).gotoAndStop(hintOf(wish));

    if (wish == "remote") {
        allow("remote", true);
        allow("ball", true);
    } else {
        for (const Toy& toy : kToys) allow(toy.name, toy.name == wish);
    }
}

void Toys::showUnused() {
    for (const Toy& toy : kToys) {
        const bool inUse = carrier_.carries(toy.copy) || screen_.vinka.shows(pose(toy.pose));
        screen_.child(toy.name).visible = !inUse || toy.name == kJar;  // the jar stays
    }
}

void Toys::landAeroplane() {
    screen_.clip(kAeroplane).gotoAndStop(1);
}

void Toys::tidy() {
    landAeroplane();
    // A phone in the child's hand goes on ringing.
    if (!carrier_.carries("DmobileMC")) phone.hush();
    for (const Toy& toy : kToys) allow(toy.name, true);
}

void Toys::allow(std::string_view toy, bool allowed) {
    screen_.child(toy).setInert(!allowed);
}

}  // namespace architect::dressup
