/*
 * Plays Rorir's stunts as chains of poses on the screen's `rorir` clip. start() sends the clip to
 * a first label, and from there the steps in roles() wait for frames, bring up Vinka's answers and
 * send `rorir` on to the next label. The sheet and barking chains end back at "normal" by
 * themselves. rorirCnt_ and barkCnt_ hold how often their repeated poses have run.
 */
#include "professions/doctor/rorir_stunts.h"

#include "professions/doctor/passes.h"
#include "professions/doctor/sounds.h"

namespace doctor {
namespace {

// The labels of `rorir`: where each stunt starts, and the poses that it goes on to.
constexpr char kNormal[] = "normal";
constexpr char kToSheet[] = "jumpToPullBedSheet";
constexpr char kPullSheet[] = "pullBedSheet";
constexpr char kLeaveSheet[] = "goOutAfterPullingBedsheet";
constexpr char kToBark[] = "entryForBarking";
constexpr char kBark[] = "barking";
constexpr char kBackFromBark[] = "exitForBarking";
constexpr char kPushTrolley[] = "pushTrolly";

}  // namespace

std::vector<kit::Need> RorirStunts::names(const std::string& screen) {
    std::vector<kit::Need> rows = kit::namesOf(roles(), kit::Where::timeline);
    rows.push_back({screen,
                    kRorir,
                    {kNormal, kToSheet, kPullSheet, kLeaveSheet, kToBark, kBark, kBackFromBark,
                     kPushTrolley}});
    return rows;
}

// Nothing in roles() follows the trolley pose, so after that stunt `rorir` goes back to "normal"
// through rest().
void RorirStunts::start(Stunt stunt) {
    switch (stunt) {
        case Stunt::pullSheet: return show(kToSheet);
        case Stunt::bark: return show(kToBark);
        case Stunt::pushTrolley: return show(kPushTrolley);
    }
}

void RorirStunts::rest() {
    show(kNormal);
}

RorirStunts::RorirStunts(kit::Screen& screen, kit::CharacterHolder& vinka)
    : screen_(screen), vinka_(vinka) {
    kit::direct(screen, roles(), *this, &vinka);
}

// The sheet pull passes frame 11 three times, and firstPass keeps Vinka from saying no on each of
// them.
kit::Roles<RorirStunts> RorirStunts::roles() {
    using Self = RorirStunts;
    const auto to = [](const char* label) { return [label](Self& self) { self.show(label); }; };
    const kit::Next look = kit::next("VinkaDoctorLookRorir_Doctor");
    // The dog sound starts on frame 4 of each barking pass and may outlast the last one, so it is
    // stopped before he turns back.
    const auto stopBarking = [](Self& self) {
        self.screen_.stopSound(SOUND_DOG);
        self.show(kBackFromBark);
    };
    return {
        {"RorirGoesToSheet", {{7, SOUND_JUMP}, {7, look}}, 30, to(kPullSheet)},
        {"RorirPullsSheet",
         {{11, &Self::sayNo, kit::When::firstPass}},
         passes(11, 3, &Self::rorirCnt_),
         to(kLeaveSheet)},
        {"RorirLeavesSheet", {{7, SOUND_JUMP}, {15, SOUND_JUMP}}, 30, to(kNormal)},
        {"RorirComesToBark", {{5, look}, {15, &Self::vinkaReactionForRorir}}, 15, to(kBark)},
        {"RorirBarks", {{4, SOUND_DOG}}, passes(15, 2, &Self::barkCnt_), stopBarking},
        {"RorirGoesBack", {{5, SOUND_JUMP}}, 14, to(kNormal)},
        {"RorirPushesTrolley", {}, 30},
    };
}

void RorirStunts::vinkaReactionForRorir() {
    // A draw of 1 shocks her and a draw of 2 makes her refuse.
    screen_.randomRange(1, 2) == 1 ? shock() : sayNo();
}

void RorirStunts::shock() {
    vinka_.show("VinkaDoctorShock_Doctor");
    screen_.playSound(SOUND_SHOCK);
}

void RorirStunts::sayNo() {
    vinka_.show("VinkaDoctorSayNoRorir_Doctor");
    screen_.playSound(SOUND_NO);
}

}  // namespace doctor
