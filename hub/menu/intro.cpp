#include "hub/menu/intro.h"

#include "hub/menu/sounds.h"
#include "kit/outfit.h"
#include "kit/role.h"

namespace menu {

using namespace kit;

namespace {

constexpr const char* kEntries[] = {"musician", "farmer", "police"};

constexpr float kTitleY = 130;
constexpr float kOneX = 389.8f;
constexpr float kTwoX = 159.7f;
constexpr float kCapY = 170;
constexpr float kBlur = 40;

// What flies in: its blur on the way, and where it stands when the intro is left out.
struct Piece {
    const char* name;
    Point blur;
    engine::Property axis;
    float place;
};

constexpr Piece kPieces[] = {
    {"threeMC", {0, kBlur}, engine::Property::y, kTitleY},
    {"oneMC", {kBlur, 0}, engine::Property::x, kOneX},
    {"twoMC", {kBlur, 0}, engine::Property::x, kTwoX},
    {"cap", {kBlur / 2, 0}, engine::Property::y, kCapY},
    {"btnSetting", {kBlur, 0}, engine::Property::x, 427},
    {"btnGallery", {kBlur, 0}, engine::Property::x, 55},
    {"btnRateUs", {kBlur, 0}, engine::Property::x, 55},
};

// Each entry clip has a costume of its own name.
void dress(Clip& entry) {
    const std::string_view costume = entry.name;
    const Outfit outfit{{Slot::top, costume},
                        {Slot::bottom, costume},
                        {Slot::shoes, costume},
                        {Slot::cap, costume}};
    outfit.dress(entry);
}

}  // namespace

Intro::Intro(Screen& screen, bool& due) : screen_(screen), due_(due) {
    directFigures();
    if (due_) {
        start();
    } else {
        showWelcomeDirect();
    }
}

kit::Roles<Intro> Intro::roles() {
    const auto landed = [](const char* entry, const char* next) {
        return [entry, next](Intro& self) {
            self.screen_.clip(entry).clip("baby").gotoAndPlay(2);
            if (next && self.due_) self.enterFigure(next);
        };
    };
    const auto titleCue = &Intro::appearTitle;
    return {
        {"VinkaEnterGuitar", {{2, SOUND_VINKAAPPEAR_WELCOME}}, 7, landed("musician", "farmer")},
        {"VinkaEnter", {{3, SOUND_VINKAAPPEAR_WELCOME}}, 8, landed("farmer", "police")},
        {"VinkaEnterDown", {{2, SOUND_VINKAAPPEAR_WELCOME}}, 7, landed("police", nullptr)},
        {"VinkaMusician", {{6, titleCue}}},
        {"VinkaChefNormalStep2", {{8, titleCue}}},
    };
}

std::vector<kit::Need> Intro::names() {
    return kit::namesOf(roles(), kit::Where::timeline);
}

void Intro::directFigures() {
    direct(screen_, roles(), *this);

    const auto again = [](Clip& figure) { figure.gotoAndPlay("ani1"); };
    screen_.at("VinkaMusician", 13, again);
    screen_.at("VinkaFarmer", 10, again);
    screen_.at("VinkaChefNormalStep2", 17, again);
    for (const char* entry : kEntries) dress(screen_.clip(entry));
}

void Intro::start() {
    for (const Piece& piece : kPieces) screen_.child(piece.name).blur = piece.blur;
    Node& play = screen_.child("btnPlay");
    play.alpha = 0;
    play.setScale(0);
    countdown_.restart();
    screen_.onFrame([this] {
        if (countdown_.tickOnce()) enterFigure("musician");
    });
}

void Intro::enterFigure(const char* entry) {
    screen_.clip(entry).gotoAndPlay(2);
}

Tween& Intro::tween(const char* piece, const engine::Goal& goal, float seconds, Ease ease) {
    return screen_.child(piece).tween(goal, seconds, ease);
}

void Intro::appearTitle() {
    if (!due_ || std::exchange(titleUnderWay_, true)) return;
    screen_.playSound(SOUND_TITLEAPPEAR1);
    tween("threeMC", {.y = kTitleY, .blurY = 0}, 0.5f, Ease::elasticOut).then([this] {
        appearSubtitle();
    });
}

void Intro::appearSubtitle() {
    screen_.playSound(SOUND_TITLEAPPEAR2);
    screen_.playSound(SOUND_TITLEAPPEAR3);
    tween("oneMC", {.x = kOneX, .blurX = 0}, 0.7f, Ease::elasticOut);
    tween("twoMC", {.x = kTwoX, .blurX = 0}, 0.7f, Ease::elasticOut).then([this] {
        due_ = false;
        appearSideButtons();
    });
}

void Intro::appearSideButtons() {
    screen_.playSound(SOUND_SIDEICONSAPPEAR);
    tween("btnRateUs", {.x = 50, .blurX = 0}, 0.8f, Ease::bounceOut);
    tween("btnGallery", {.x = 50, .blurX = 0}, 0.8f, Ease::bounceOut);
    tween("btnSetting", {.x = 432, .blurX = 0}, 0.8f, Ease::bounceOut).then([this] {
        appearPlay();
    });
}

void Intro::appearPlay() {
    screen_.playSound(SOUND_CAPAPPEAR);
    tween("cap", {.y = kCapY, .blurX = 0}, 0.3f, Ease::cubicOut);
    tween("btnPlay", {.scale = 1, .alpha = 1}, 0.7f, Ease::elasticOut).then([this] { goLive(); });
}

void Intro::goLive() {
    canPick_ = true;
    screen_.child("btnSkip").visible = false;
}

// Only the intro's own tweens are dropped: the settings panel or a question may be on its way.
void Intro::showWelcomeDirect() {
    for (const Piece& piece : kPieces) {
        Node& node = screen_.child(piece.name);
        node.dropTweens();
        node.blur = {};
        valueOf(node, piece.axis) = piece.place;
    }
    Node& play = screen_.child("btnPlay");
    play.dropTweens();
    play.alpha = 1;
    play.setScale(1);

    for (const char* entry : kEntries) screen_.clip(entry).gotoAndStop("end");
    countdown_.on = false;
    titleUnderWay_ = false;
    goLive();
}

}  // namespace menu
