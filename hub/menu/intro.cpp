#include "hub/menu/intro.h"

#include "hub/menu/sounds.h"
#include "kit/outfit.h"
#include "kit/role.h"

namespace menu {

using namespace kit;

namespace {

// The three figures, in the order in which they come in. Each enters by its own clip, whose baby
// then dances, and goes on from "ani1" at the end of its steps.
struct Figure {
    const char* entry;   // its place on the menu, and its costume
    const char* enters;  // the clip there
    int heard, lands;    // the frames of that with its sound, and where it has landed
    const char* dances;  // the baby's
    int stepsEnd;
    int titleCue = 0;  // the frame of the dance that brings the title in, if any
};

constexpr Figure kFigures[] = {
    {"musician", "VinkaEnterGuitar", 2, 7, "VinkaMusician", 13, 6},
    {"farmer", "VinkaEnter", 3, 8, "VinkaFarmer", 10},
    {"police", "VinkaEnterDown", 2, 7, "VinkaChefNormalStep2", 17, 8},
};

constexpr char kBaby[] = "baby";
// As the baby is asked, and named: "musician.baby".
std::string babyOf(const char* entry) {
    return std::string(entry) + "." + kBaby;
}
constexpr char kDanceAgain[] = "ani1";
// An entry clip stands on this once it has come in.
constexpr char kIn[] = "end";

// Each figure wears its own name in these slots.
constexpr Slot kCostume[] = {Slot::top, Slot::bottom, Slot::shoes, Slot::cap};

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
// Play grows last, and Skip goes once it has.
constexpr char kPlay[] = "btnPlay";
constexpr char kSkip[] = "btnSkip";

void dress(Clip& entry) {
    Outfit outfit;
    for (Slot slot : kCostume) outfit[slot].label = entry.name;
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
    // Once one has landed, the next comes in.
    const auto landed = [](const char* entry, const char* next) {
        return [entry, next](Intro& self) {
            self.screen_.clip(babyOf(entry)).gotoAndPlay(2);
            if (next && self.due_) self.enterFigure(next);
        };
    };
    kit::Roles<Intro> roles;
    for (const Figure& figure : kFigures) {
        const Figure* next = &figure + 1;
        roles.push_back({figure.enters,
                         {{figure.heard, SOUND_VINKAAPPEAR_WELCOME}},
                         figure.lands,
                         landed(figure.entry, next == std::end(kFigures) ? nullptr : next->entry)});
    }
    for (const Figure& figure : kFigures) {
        if (figure.titleCue)
            roles.push_back({figure.dances, {{figure.titleCue, &Intro::appearTitle}}});
    }
    return roles;
}

std::vector<kit::Need> Intro::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    std::set<std::string> costumes;
    for (const Figure& figure : kFigures) {
        rows.push_back({screen, figure.entry});
        rows.push_back({figure.enters, "", {2, kIn}});
        rows.push_back({screen, babyOf(figure.entry), {2}});
        rows.push_back({figure.dances, "", {figure.stepsEnd, kDanceAgain}});
        costumes.insert(figure.entry);
    }
    for (Slot slot : kCostume) kit::add(rows, pieceNames(slot, costumes));
    for (const Piece& piece : kPieces) rows.push_back({screen, piece.name, {}, 1, true});
    for (const char* button : {kPlay, kSkip}) rows.push_back({screen, button, {}, 1, true});
    return rows;
}

void Intro::directFigures() {
    direct(screen_, roles(), *this);

    const auto again = [](Clip& figure) { figure.gotoAndPlay(kDanceAgain); };
    for (const Figure& figure : kFigures) screen_.at(figure.dances, figure.stepsEnd, again);
    for (const Figure& figure : kFigures) dress(screen_.clip(figure.entry));
}

void Intro::start() {
    for (const Piece& piece : kPieces) screen_.child(piece.name).blur = piece.blur;
    Node& play = screen_.child(kPlay);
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
    tween(kPlay, {.scale = 1, .alpha = 1}, 0.7f, Ease::elasticOut).then([this] { goLive(); });
}

void Intro::goLive() {
    canPick_ = true;
    screen_.child(kSkip).visible = false;
}

// Only the intro's own tweens are dropped: the settings panel or a question may be on its way.
void Intro::showWelcomeDirect() {
    for (const Piece& piece : kPieces) {
        Node& node = screen_.child(piece.name);
        node.dropTweens();
        node.blur = {};
        valueOf(node, piece.axis) = piece.place;
    }
    Node& play = screen_.child(kPlay);
    play.dropTweens();
    play.alpha = 1;
    play.setScale(1);

    for (const Figure& figure : kFigures) screen_.clip(figure.entry).gotoAndStop(kIn);
    countdown_.on = false;
    titleUnderWay_ = false;
    goLive();
}

}  // namespace menu
