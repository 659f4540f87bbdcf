/*
 * Declares the garden screen, where taps, frame waits and the ends of clips all call the same
 * small set of methods. The two role tables tie clips to those methods, and the flags remember how
 * far the story has come.
 */
#pragma once

#include "kit/role.h"
#include "kit/wait.h"
#include "professions/doctor/doctor_dressup.h"

namespace doctor {

// The garden: Rorir startles the birds, Vinka falls off her swing, and Dolly is hurt.
class Step1_Doctor : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step1_Doctor";

    static std::vector<kit::Need> names();

    explicit Step1_Doctor(DoctorDressup& root);

private:
    static kit::Roles<Step1_Doctor> vinkaRoles();
    static kit::Roles<Step1_Doctor> animalRoles();
    void showVinka(std::string_view pose);
    void showRorir(std::string_view pose) { clip("rorir").gotoAndStop(pose); }

    void onEnter();
    void onDown(const kit::PointerEvent& event);
    void startSwinging();
    void fallOffSwing();
    void pickDollClick();
    void pickDoll();
    void sayDollyIsHurt();
    void sob();
    void afterKnock();
    void dropDressUpIcon();

    DoctorDressup& doctor_;
    kit::Wait start_{10, true};
    kit::Wait idle_{40};
    // Decides which doll showVinka() lets be seen.
    bool hasDoll_ = false;
    bool iconDropped_ = false;
    // Shared by two of Rorir's clips that play one after the other.
    int rorirCnt_ = 0;
    int sobCnt_ = 0;
    int dialogCnt_ = 0;
};

}  // namespace doctor
