#include "professions/artist/intro1.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

using kit::When;

constexpr char kNormal[] = "VinkaNormal_Intro1_Artist";

}  // namespace

Intro1_Artist::Intro1_Artist(ArtistDressup& root) : IntroScreen(root, kSymbol, 200) {
    vinka_.define(roles(), *this);
    vinka_.show(kNormal);
    dog_.show("DogSleeping_Intro1_Artist");
    for (const char* name : {"hitMC", "videoGame", "book"}) child(name).takesInput = false;

    clip("icon1").at(2, [this] { playSound(SOUND_ICONAPPEAR); });
    clip("icon1").at(4, [this] {
        idle_.restart();
        clip("hand1").gotoAndStop(2);
    });

    onFrame([this] {
        if (opening_.tickOnce()) offer(randomRange(1, 2) == 1 ? Pastime::videoGame : Pastime::book);
    });
    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    onClick([this](const kit::PointerEvent& event) {
        if (event.name() != "btnHome" || carrier_.carried()) return;
        canPick_ = false;
        goHome(kNormal);
    });
}

kit::Roles<Intro1_Artist> Intro1_Artist::roles() {
    using Self = Intro1_Artist;
    const auto lands = [](const char* item) {
        return [item](Self& self) { self.child(item).visible = true; };
    };
    const auto thrown = &Self::throwDone;
    const auto showIcon = [](Self& self) {
        self.clip("icon1").gotoAndPlay(2);
        self.vinka_.show(kNormal);
    };
    const auto passes = IntroScreen::passes<Self>;
    const auto waitIn = IntroScreen::waitIn<Self>;
    using kit::next;
    // clang-format off
    return {
        {"VinkaVideoGame_Intro_Artist",   {},                                    7,            next("VinkaVideoGame2_Intro_Artist")},
        {"VinkaVideoGame2_Intro_Artist",  {},                                    19,           next("VinkaSadWithVideoGame_Artist")},
        {"VinkaSadWithVideoGame_Artist",  {{2, SOUND_GRRR, When::firstPass}},    passes(7, 2), next("VinkaIrritateVideoGame_Artist")},
        {"VinkaIrritateVideoGame_Artist", {},                                    passes(7, 2), next("VinkaThrowVideoGame_Artist")},
        {"VinkaThrowVideoGame_Artist",    {{2, [](Self& self) { self.stopSound(SOUND_VIDEOGAME); }}, {7, lands("videoGame")}}, 9, thrown},

        {"VinkaReading_Intro1_Artist",    {},                                    passes(10, 2), next("VinkaTurnPage_Intro1_Artist")},
        {"VinkaTurnPage_Intro1_Artist",   {{7, SOUND_PAGEFLIP}},                 17,            next("VinkaReading2_Intro1_Artist")},
        {"VinkaReading2_Intro1_Artist",   {},                                    passes(10, 2), next("VinkaIrritateBook_Artist")},
        {"VinkaIrritateBook_Artist",      {{2, SOUND_GRRR, When::firstPass}},    passes(9, 2),  next("VinkaThrowBook_Artist")},
        {"VinkaThrowBook_Artist",         {{6, lands("book")}},                  8,             thrown},

        {"VinkaBore_Intro1_Artist",       {},                                        passes(7, 2), next("VinkaBoreTalking_Artist")},
        {"VinkaBoreTalking_Artist",       {{2, SOUND_IAMBORED, When::firstPass}},    passes(7, 6), next("VinkaThink_Intro1_Artist")},
        {"VinkaThink_Intro1_Artist",      {},                                        passes(9, 2), next("VinkaGotIdea_Artist")},
        {"VinkaGotIdea_Artist",           {{7, SOUND_IWILLCREATE, When::firstPass}}, passes(15, 7).from("loop"), showIcon},

        {"VinkaWaiting1_Intro1_Artist",   {{2, SOUND_HUMMING, When::firstPass}},           passes(13, 2), waitIn(kNormal)},
        {"VinkaWaiting2_Intro1_Artist",   {{4, SOUND_KNOCKKNOCK}, {10, SOUND_KNOCKKNOCK}}, 13,            waitIn(kNormal)},
    };
    // clang-format on
}

std::vector<kit::Need> Intro1_Artist::names() {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::holder);
    rows.push_back({kNormal, "", {2}});
    return rows;
}

void Intro1_Artist::offer(Pastime pastime) {
    offered_ = pastime;
    const std::string item = pastime == Pastime::book ? "book" : "videoGame";
    child(item).takesInput = true;
    showBubble("fr_" + item);
}

void Intro1_Artist::onDown(const kit::PointerEvent& event) {
    if (carrier_.carried() && carrier_.isOver("hitMC")) deliver();

    const std::string& name = event.name();
    if (name == "hitIcon") return artist_.createIntro2();
    if ((name == "videoGame" || name == "book") && canPick_ && !carrier_.carried()) {
        event.target.visible = event.target.takesInput = false;
        carrier_.lift(child("D" + name));
        child("hitMC").takesInput = true;
    }
}

void Intro1_Artist::deliver() {
    child("hitMC").takesInput = false;
    carrier_.putDown();
    hideBubble();
    if (offered_ == Pastime::book) return vinka_.show("VinkaReading_Intro1_Artist");
    vinka_.show("VinkaVideoGame_Intro_Artist");
    playSound(SOUND_VIDEOGAME);
}

void Intro1_Artist::throwDone() {
    if (++thrown_ == 2) {
        child("bubbleV").remove();
        return vinka_.show("VinkaBore_Intro1_Artist");
    }
    offer(offered_ == Pastime::book ? Pastime::videoGame : Pastime::book);
    vinka_.show("VinkaTense_Intro1_Artist");
}

void Intro1_Artist::randomExpression() {
    vinka_.show(randomRange(1, 2) == 1 ? "VinkaWaiting1_Intro1_Artist"
                                       : "VinkaWaiting2_Intro1_Artist");
}

}  // namespace artist
