/*
 * Plays the talk between Vinka and her mother as a chain of clips, in which the end of one
 * speaker's clip starts the next pair. Mom comes, asks about the chosen place and hears the
 * answer, asks what can be learnt there and hears the lesson, and then both laugh. The end of
 * Mom's laugh closes the scene and calls over_. Vinka's figure is borrowed from the guide.
 */
#include "hub/selection/mother_dialogue.h"

namespace selection {

using namespace kit;

namespace {

constexpr char kMom[] = "momMC";

}  // namespace

MotherDialogue::MotherDialogue(Screen& screen, Guide& guide, Action over)
    : screen_(screen), guide_(guide), mom_(screen, kMom), over_(std::move(over)) {}

void MotherDialogue::start() {
    mom_.define(momRoles(), *this);
    guide_.figure().define(vinkaRoles(), *this);
    mom_.show("MomComing");
    guide_.figure().show("VinkaNormal");
}

Roles<MotherDialogue> MotherDialogue::momRoles() {
    using Self = MotherDialogue;
    // Read it together with vinkaRoles(), as the turns alternate. For example, MomBeing asks on
    // frame 5 and on frame 55 hands over to VinkaYes_Selection, which answers on frame 4 and on
    // frame 68 brings on MomWhatLearn.
    return {
        {"MomComing", {}, 4, turn("VinkaLookAtMomS", "MomBeing")},
        {"MomBeing",
         {{5, say(&Place::question)}},
         55,
         turn("VinkaYes_Selection", "MomLookAtVinka")},
        {"MomWhatLearn", {{5, SOUND_WHATLEARN_SELECTION}}, 34, turn("VinkaSaying", "MomNormal")},
        {"MomRight", {{5, SOUND_MOMRIGHT_SELECTION}}, 19, &Self::bothLaugh},
        {"MomLaugh", {}, loop(6, 6, &Self::loopCntrM_), &Self::goMom},
    };
}

Roles<MotherDialogue> MotherDialogue::vinkaRoles() {
    return {
        {"VinkaYes_Selection",
         {{4, say(&Place::answer)}},
         68,
         turn("VinkaLookAtMomS", "MomWhatLearn")},
        {"VinkaSaying", {{4, say(&Place::lesson)}}, 105, turn("VinkaLookAtMomS", "MomRight")},
    };
}

std::vector<Need> MotherDialogue::names(const std::string& screen) {
    std::vector<Need> rows = namesOf(momRoles(), Where::holder);
    kit::add(rows, namesOf(vinkaRoles(), Where::holder));
    for (const char* shown : {"MomComing", "MomGoing", "VinkaNormal"})
        rows.push_back({shown, "", {2}});
    rows.push_back({screen, kMom, {}, 1, true});
    return rows;
}

Does<MotherDialogue> MotherDialogue::turn(const char* vinkaClip, const char* momClip) {
    Does<MotherDialogue> does = [vinkaClip, momClip](MotherDialogue& self) {
        self.guide_.figure().show(vinkaClip);
        self.mom_.show(momClip);
    };
    // The two names are hidden inside the lambda, so they are also kept here as data.
    does.shows = {vinkaClip, momClip};
    return does;
}

Does<MotherDialogue> MotherDialogue::say(SoundId Place::*line) {
    return [line](MotherDialogue& self) {
        // The place is looked up when the line is due. With none chosen the line is silent, but
        // the talk goes on, since the turns hang on frames and not on sounds.
        if (const Place* place = chosenPlace(self.screen_.shell()))
            self.screen_.playSound(place->*line);
    };
}

void MotherDialogue::bothLaugh() {
    mom_.show("MomLaugh");
    screen_.playSound(SOUND_MOMLAUGH_SELECTION);
    // true keeps the guide from ending the laugh by herself, which would put her to rest and open
    // a bubble before Mom has gone.
    guide_.laugh(true);
}

void MotherDialogue::goMom() {
    screen_.stopSound(SOUND_MOMLAUGH_SELECTION);
    // Vinka's laugh is stopped here too, because laughingDone() returns early in company and
    // leaves it playing.
    screen_.stopSound(SOUND_LAUGH_SELECTION);
    mom_.show("MomGoing");
    over_();
}

}  // namespace selection
