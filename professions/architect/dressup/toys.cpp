#include "professions/architect/dressup/toys.h"

#include "professions/architect/dressup/poses.h"

namespace architect::dressup {
namespace {

struct Toy {
    std::string_view name;
    std::string_view copy;
    std::string_view pose;
};

constexpr Toy kToys[] = {
    {"remote", "Dremote", "Remote"},
    {"ball", "Dball", "Ball"},
    {"mobileMC", "DmobileMC", "Mobile"},
    {"lollypop", "Dlollypop", "Eat"},
};

}  // namespace

Toys::Toys(kit::DressUpScreen& screen)
    : phone(screen, "mobileMC"), screen_(screen), carrier_(screen) {
    screen.child("hitMC").setInert(true);
}

void Toys::pickUp(std::string_view name) {
    for (const Toy& toy : kToys) {
        if (toy.name != name || isCarrying()) continue;
        if (name == "lollypop") {
            kit::Clip& jar = screen_.clip(name);
            jar.gotoAndStop(std::min(jar.currentFrame() + 1, jar.totalFrames()));
        }
        carrier_.lift(screen_.child(toy.copy));
        screen_.child("hitMC").setInert(false);
        showUnused();
    }
}

bool Toys::give() {
    kit::Clip& aeroplane = screen_.clip("aeroplane");
    for (const Toy& toy : kToys) {
        if (!carrier_.carries(toy.copy) || !carrier_.isOver("hitMC")) continue;
        const bool flies = toy.name == "remote";
        if (flies && aeroplane.currentFrame() != 1) return false;

        carrier_.putDown();
        screen_.child("hitMC").setInert(true);
        screen_.clip("bubbleV").gotoAndStop(1);
        screen_.vinka.show(pose(toy.pose));
        flies ? aeroplane.gotoAndPlay(2) : landAeroplane();
        return true;
    }
    return false;
}

void Toys::keepOnTop() {
    if (isCarrying()) carrier_.carried()->raise();
}

void Toys::askForOne() {
    constexpr std::string_view kWishes[] = {"lollypop", "ball", "remote"};
    const std::string_view wish = kWishes[screen_.randomRange(0, 2)];

    kit::Clip& bubble = screen_.clip("bubbleV");
    if (wish == "lollypop" || bubble.currentFrame() == 1) bubble.gotoAndPlay(2);
    bubble.clip("hint").gotoAndStop("fr_" + std::string(wish));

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
        screen_.child(toy.name).visible = !inUse || toy.name == "lollypop";  // the jar stays
    }
}

void Toys::landAeroplane() {
    screen_.clip("aeroplane").gotoAndStop(1);
}

void Toys::tidy() {
    landAeroplane();
    if (!carrier_.carries("DmobileMC")) phone.hush();
    for (const Toy& toy : kToys) allow(toy.name, true);
}

void Toys::allow(std::string_view toy, bool allowed) {
    screen_.child(toy).setInert(!allowed);
}

}  // namespace architect::dressup
