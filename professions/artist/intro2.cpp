/*
 * Plays a scene in which Vinka's roles and the dog's set each other going. She asks for the
 * canvas, a press on it starts her painting, and her strokes repeat until the dog has come in and
 * its bark frightens her. She drops everything, the dog runs off, and the end of its run has her
 * knock and the dress-up icon pop up. Strokes, barks and one waiting pose all count in loopCntV_,
 * so frighten and randomExpression set it to 0 before the next of them relies on it.
 */
#include "professions/artist/intro2.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

using kit::When;

constexpr char kPainting[] = "VinkaPainting_Artist";
constexpr char kWaiting[] = "VinkaNormal2_Intro2_Artist";
constexpr char kWithBrush[] = "VinkaNormalBrush_Artist";
// Her pose as she leaves for home.
constexpr char kGoingHome[] = "VinkaNormal_Intro2_Artist";
constexpr char kTense[] = "VinkaTense_Intro2_Artist";
constexpr char kCanvasWish[] = "fr_canvas";
// Where each stroke after the first begins.
constexpr char kNextStroke[] = "loop";

}  // namespace

Intro2_Artist::Intro2_Artist(ArtistDressup& root) : IntroScreen(root, kSymbol, 101) {
    vinka_.define(vinkaRoles(), *this);
    dog_.define(dogRoles(), *this);
    vinka_.show("VinkaLookAtCanvas_Artist");

    clip("dressupIcon").at(2, [this] { playSound(SOUND_ICONAPPEAR); });
    // The hand points only after the icon has played from 2 to 6.
    clip("dressupIcon").at(6, [this] { clip("hand1").gotoAndStop(3); });

    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    onClick([this](const kit::PointerEvent& event) {
        if (event.is("btnHome")) goHome(kGoingHome);
    });
}

kit::Roles<Intro2_Artist> Intro2_Artist::vinkaRoles() {
    using Self = Intro2_Artist;
    const auto askForCanvas = [](Self& self) {
        // The bubble has to be up before the canvas is of use, since onDown looks at the bubble's
        // label.
        self.showBubble(kCanvasWish);
        self.vinka_.show(kWithBrush);
    };
    const auto showIcon = [](Self& self) {
        self.clip("dressupIcon").gotoAndPlay(2);
        self.idle_.restart();
        self.vinka_.show(kWaiting);
    };
    const auto passes = IntroScreen::passes<Self>;
    const auto waitIn = IntroScreen::waitIn<Self>;
    // clang-format off
    return {
        {"VinkaLookAtCanvas_Artist",    {}, passes(9, 3), askForCanvas},
        {kPainting,                     {{2, [](Self& self) { self.clip("paintMC").gotoAndPlay(2); }}}, 9, &Self::paintOn},
        {"VinkaScared_Artist",          {{9, SOUND_DROP}}, 14, &Self::dropEverything},
        {"VinkaKnock_Intro2_Artist",    {{4, SOUND_KNOCK_KNOCK}, {10, SOUND_KNOCK_KNOCK}, {14, SOUND_PLEASEDRESSMEUP}}, 76, showIcon},
        {"VinkaWaiting1_Intro2_Artist", {{4, SOUND_KNOCKKNOCK}, {10, SOUND_KNOCKKNOCK}}, 13, waitIn(kWaiting)},
        {"VinkaWaiting2_Intro2_Artist", {{2, SOUND_HUMMING, When::firstPass}}, kit::loop<Self>(13, 3, &Self::loopCntV_), waitIn(kWaiting)},
    };
    // clang-format on
}

kit::Roles<Intro2_Artist> Intro2_Artist::dogRoles() {
    using Self = Intro2_Artist;
    // clang-format off
    return {
        {"DogEntry_Artist", {}, 7, kit::next("DogBark_Artist")},
        {"DogBark_Artist",  {{7, SOUND_DOG}, {10, &Self::frighten}}, kit::loop<Self>(14, 2, &Self::loopCntV_), kit::next("DogBark_Artist")},
        {"DogRun_Artist",   {}, 49, kit::next<Self>(&Self::vinka_, "VinkaKnock_Intro2_Artist")},
    };
    // clang-format on
}

std::vector<kit::Need> Intro2_Artist::names() {
    std::vector<kit::Need> rows = kit::namesOf(vinkaRoles(), kit::Where::holder);
    kit::add(rows, kit::namesOf(dogRoles(), kit::Where::holder));
    // No role covers these three, as code shows them directly.
    for (const char* shown : {kWithBrush, kTense, kGoingHome}) rows.push_back({shown, "", {2}});
    // The table reports the painting pose, but not the label that paintOn jumps to.
    rows.push_back({kPainting, "", {kNextStroke}});
    kit::add(rows, kit::childrenOf(kSymbol, {{"btnHome", {}, 1, true},
                                             {"brush", {}, 1, true},
                                             {"canvas", {}, 1, true},
                                             {"cPlattie", {}, 1, true},
                                             {"dressupIcon", {2, 6}},
                                             {"hand1", {3}},
                                             {"paintMC", {2}}}));
    kit::add(rows, IntroScreen::names(kSymbol, {kCanvasWish}));
    return rows;
}

void Intro2_Artist::onDown(const kit::PointerEvent& event) {
    // A press before the bubble has reached "end" does nothing, and the canvas can be pressed
    // again later. Once one counts, its input goes off, so the painting cannot be started twice.
    if (event.is("canvas") && clip("bubbleV").currentLabel() == "end") {
        hideBubble();
        vinka_.show(kPainting);
        event.target.takesInput = false;
    } else if (event.is("dressupIcon")) {
        artist_.createDressupScreen();
        playSound(SOUND_CLICK);
    }
}

// She paints until she is frightened; the dog comes after her fourth stroke.
void Intro2_Artist::paintOn() {
    // The test is for exactly 4: she goes on to a fifth stroke while the dog is coming in, and
    // that must not call it again.
    if (++loopCntV_ == 4) dog_.show("DogEntry_Artist");
    // No pose follows the painting, so each end jumps back to the label until frighten shows
    // another.
    vinka_.clip()->gotoAndPlay(kNextStroke);
}

void Intro2_Artist::frighten() {
    // The dog's bark leads to itself and calls this each time it passes frame 10. Only the first
    // call finds her painting; without the test later barks would start her fright over.
    if (!vinka_.shows(kPainting)) return;
    // The count stands at 4 or more from her strokes, and the bark counts its own loops in the
    // same field.
    loopCntV_ = 0;
    vinka_.show("VinkaScared_Artist");
}

void Intro2_Artist::dropEverything() {
    child("brush").visible = child("cPlattie").visible = true;
    // The dog's run replaces the bark, which would otherwise go on, and its end brings Vinka's
    // knock. Until then she stays in the tense pose.
    dog_.show("DogRun_Artist");
    playSound(SOUND_TENSE);
    vinka_.show(kTense);
}

void Intro2_Artist::randomExpression() {
    if (randomRange(1, 2) == 1) return vinka_.show("VinkaWaiting1_Intro2_Artist");
    // Only this second pose loops on the shared count, so a number left from earlier has to go
    // first.
    loopCntV_ = 0;
    vinka_.show("VinkaWaiting2_Intro2_Artist");
}

}  // namespace artist
