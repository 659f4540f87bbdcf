#include "hub/selection/mother_dialogue.h"

namespace selection {

using namespace kit;

MotherDialogue::MotherDialogue(Screen& screen, Guide& guide, Action over)
    : screen_(screen), guide_(guide), mom_(screen, "momMC"), over_(std::move(over)) {}

void MotherDialogue::start() {
    mom_.define({
        {"MomComing", {}, 4, turn("VinkaLookAtMomS", "MomBeing")},
        {"MomBeing",
         {{5, say(&Place::question)}},
         55,
         turn("VinkaYes_Selection", "MomLookAtVinka")},
        {"MomWhatLearn", {{5, SOUND_WHATLEARN_SELECTION}}, 34, turn("VinkaSaying", "MomNormal")},
        {"MomRight", {{5, SOUND_MOMRIGHT_SELECTION}}, 19, [this] { bothLaugh(); }},
        {"MomLaugh", {}, loop(6, 6, loopCntrM_), [this] { goMom(); }},
    });
    guide_.figure().define({
        {"VinkaYes_Selection",
         {{4, say(&Place::answer)}},
         68,
         turn("VinkaLookAtMomS", "MomWhatLearn")},
        {"VinkaSaying", {{4, say(&Place::lesson)}}, 105, turn("VinkaLookAtMomS", "MomRight")},
    });
    mom_.show("MomComing");
    guide_.figure().show("VinkaNormal");
}

Action MotherDialogue::turn(const char* vinkaClip, const char* momClip) {
    return [this, vinkaClip, momClip] {
        guide_.figure().show(vinkaClip);
        mom_.show(momClip);
    };
}

Action MotherDialogue::say(SoundId Place::*line) {
    return [this, line] {
        if (const Place* place = chosenPlace(screen_.shell())) screen_.playSound(place->*line);
    };
}

void MotherDialogue::bothLaugh() {
    mom_.show("MomLaugh");
    screen_.playSound(SOUND_MOMLAUGH_SELECTION);
    guide_.laugh(true);
}

void MotherDialogue::goMom() {
    screen_.stopSound(SOUND_MOMLAUGH_SELECTION);
    screen_.stopSound(SOUND_LAUGH_SELECTION);
    mom_.show("MomGoing");
    over_();
}

}  // namespace selection
