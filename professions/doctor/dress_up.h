/*
 * Declares the dress-up screen, which adds Vinka's clips, Rorir's stunts and idle turns to the
 * shared dress-up controls. The overrides answer those controls, while onEnter() drives the
 * greeting and the idle turns by frame.
 */
#pragma once

#include "kit/dress_up_screen.h"
#include "kit/wait.h"
#include "professions/doctor/doctor_dressup.h"
#include "professions/doctor/reactions.h"
#include "professions/doctor/rorir_stunts.h"

namespace doctor {

// The dress-up. Vinka answers a garment only while she is doing nothing else.
class KXDoctorProffession : public kit::DressUpScreen {
public:
    static constexpr char kSymbol[] = "KXDoctorProffession";

    static std::vector<kit::Need> names();

    explicit KXDoctorProffession(DoctorDressup& root);

private:
    enum class Idle { rorirJump, rorirBark, pushTrolly, knock, knockHurryUp };

    static kit::Roles<KXDoctorProffession> vinkaRoles();
    void onEnter();
    void afterVinkaDressMeUp();
    void callVinkaRorirExpressions();

    void onClk(const kit::PointerEvent& event) override;
    void onItem(const kit::Item& item) override;
    void onRandom() override;
    void onReset() override;
    void onDone() override;
    void onSwap() override;
    void dress(Clip& figure) override;

    DoctorDressup& doctor_;
    // Built from the base's `vinka`, which exists by now because bases are constructed before
    // members.
    RorirStunts rorir_{*this, vinka};
    // One bag for each slot, so the garments of one slot do not use up the reactions of another.
    std::map<kit::Slot, kit::NoRepeatBag<Reaction>> reactions_ = reactionBags();
    kit::NoRepeatBag<Idle> vinkaWaitingExp_{Idle::rorirJump, Idle::rorirBark, Idle::pushTrolly,
                                            Idle::knock, Idle::knockHurryUp};
    // Runs from the start, while idle_ waits for afterVinkaDressMeUp() to switch it on.
    kit::Wait greeting_{10, true};
    kit::Wait idle_{100};
    // Pass counters that vinkaRoles() names by member pointer. noCnt_ belongs to the SayNo clip
    // and sayNoCnt_ to SayNoRorir.
    int hiCnt_ = 0;
    int laughCnt_ = 0;
    int noCnt_ = 0;
    int sayNoCnt_ = 0;
    int shockCnt_ = 0;
    int loopCntrV_ = 0;
};

}  // namespace doctor
