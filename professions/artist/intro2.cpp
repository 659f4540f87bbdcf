#include "professions/artist/intro2.h"

#include "professions/artist/sounds.h"

namespace artist {
namespace {

using kit::When;

constexpr char kPainting[] = "VinkaPainting_Artist";
constexpr char kWaiting[] = "VinkaNormal2_Intro2_Artist";

}  // namespace

Intro2_Artist::Intro2_Artist(ArtistDressup& root) : IntroScreen(root, "Intro2_Artist", 101) {
    defineClips();
    vinka_.show("VinkaLookAtCanvas_Artist");

    clip("dressupIcon").at(2, [this] { playSound(SOUND_ICONAPPEAR); });
    clip("dressupIcon").at(6, [this] { clip("hand1").gotoAndStop(3); });

    onPress([this](const kit::PointerEvent& event) { onDown(event); });
    onClick([this](const kit::PointerEvent& event) {
        if (event.name() == "btnHome") goHome("VinkaNormal_Intro2_Artist");
    });
}

void Intro2_Artist::defineClips() {
    const auto askForCanvas = [this] {
        showBubble("fr_canvas");
        vinka_.show("VinkaNormalBrush_Artist");
    };
    const auto showIcon = [this, wait = waitIn(kWaiting)] {
        clip("dressupIcon").gotoAndPlay(2);
        wait();
    };
    // clang-format off
    vinka_.define({
        {"VinkaLookAtCanvas_Artist",    {}, passes(9, 3), askForCanvas},
        {kPainting,                     {{2, [this] { clip("paintMC").gotoAndPlay(2); }}}, 9, [this] { paintOn(); }},
        {"VinkaScared_Artist",          {{9, SOUND_DROP}}, 14, [this] { dropEverything(); }},
        {"VinkaKnock_Intro2_Artist",    {{4, SOUND_KNOCK_KNOCK}, {10, SOUND_KNOCK_KNOCK}, {14, SOUND_PLEASEDRESSMEUP}}, 76, showIcon},
        {"VinkaWaiting1_Intro2_Artist", {{4, SOUND_KNOCKKNOCK}, {10, SOUND_KNOCKKNOCK}}, 13, waitIn(kWaiting)},
        {"VinkaWaiting2_Intro2_Artist", {{2, SOUND_HUMMING, When::firstPass}}, kit::loop(13, 3, loopCntV_), waitIn(kWaiting)},
    });
    dog_.define({
        {"DogEntry_Artist", {}, 7, dog_.to("DogBark_Artist")},
        {"DogBark_Artist",  {{7, SOUND_DOG}, {10, [this] { frighten(); }}}, kit::loop(14, 2, loopCntV_), dog_.to("DogBark_Artist")},
        {"DogRun_Artist",   {}, 49, vinka_.to("VinkaKnock_Intro2_Artist")},
    });
    // clang-format on
}

void Intro2_Artist::onDown(const kit::PointerEvent& event) {
    if (event.name() == "canvas" && clip("bubbleV").currentLabel() == "end") {
        hideBubble();
        vinka_.show(kPainting);
        event.target.takesInput = false;
    } else if (event.name() == "dressupIcon") {
        artist_.createDressupScreen();
        playSound(SOUND_CLICK);
    }
}

// She paints until she is frightened; the dog comes after her fourth stroke.
void Intro2_Artist::paintOn() {
    if (++loopCntV_ == 4) dog_.show("DogEntry_Artist");
    vinka_.clip()->gotoAndPlay("loop");
}

void Intro2_Artist::frighten() {
    if (!vinka_.shows(kPainting)) return;
    loopCntV_ = 0;
    vinka_.show("VinkaScared_Artist");
}

void Intro2_Artist::dropEverything() {
    child("brush").visible = child("cPlattie").visible = true;
    dog_.show("DogRun_Artist");
    playSound(SOUND_TENSE);
    vinka_.show("VinkaTense_Intro2_Artist");
}

void Intro2_Artist::randomExpression() {
    if (randomRange(1, 2) == 1) return vinka_.show("VinkaWaiting1_Intro2_Artist");
    loopCntV_ = 0;
    vinka_.show("VinkaWaiting2_Intro2_Artist");
}

}  // namespace artist
