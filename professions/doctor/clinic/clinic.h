/*
 * Keeps the state that the clinic's four groups of methods share. place_ says where Vinka is,
 * carrier_ what is in the child's hand, currentVinka_ which clip she last showed, and listening_
 * whether the stethoscope is on the pet. Presses change these, and the frame tick reads them to
 * set the props, bubbles and hints to match. patient_ and the bubbles are built from the screen's
 * own clips, so these must exist while the members are being initialised.
 */
#pragma once

#include "kit/camera.h"
#include "kit/carrier.h"
#include "kit/character_holder.h"
#include "kit/no_repeat_bag.h"
#include "professions/doctor/clinic/patient.h"
#include "professions/doctor/clinic/wish_bubble.h"
#include "professions/doctor/doctor_dressup.h"
#include "professions/doctor/fever_reading.h"

namespace doctor {

// The clinic: free play between Vinka's desk and her patient, until the child presses Next.
class Step3_Doctor : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step3_Doctor";

    static std::vector<kit::Need> names();

    explicit Step3_Doctor(DoctorDressup& root);

    void removePatientPanel();

private:
    // carryVinka sets toPatient or toDesk and placeVinka ends it with patient or desk, so the last
    // two values mean that she is in mid-air.
    enum class Place { desk, patient, toPatient, toDesk };
    // The frames of `hand`.
    enum class Hint {
        none = 1,
        heart = 2,
        pet = 3,
        giveToVinka = 6,
        desk = 7,
        liftVinka = 9,
        treatPet = 10,
        besidePatient = 12,
    };
    enum class Nudge { knock, hurryUp };
    // The labels of `phone` and of `table`.
    struct Phone {
        static constexpr char rest[] = "rest", ringing[] = "ring", talking[] = "talk",
                              hungUp[] = "normal";
    };
    struct Desk {
        static constexpr char bare[] = "bare", writing[] = "writing";
    };
    static constexpr char kBeat[] = "beat";  // where `heartBeat` starts to beat
    struct Thanks {
        std::string_view clip;
        kit::SoundId sound;
    };

    // clinic.cpp: time and presses
    void onEnter();
    void onDown(const kit::PointerEvent& event);
    void hint(Hint hint) { clip("hand").gotoAndStop(static_cast<int>(hint)); }
    void guideHand();
    void wishAtDesk(const std::string& wish);
    void callPatient();
    void takePicture();
    void finish();

    // vinka.cpp: her clips and her two places
    void defineClips();
    static kit::Roles<Step3_Doctor> vinkaRoles();
    void onSwap();
    void callVinka1WaitExp();
    void callVinka2WaitExp();
    void callUserAppriciation();
    void tapVinka();
    void carryVinka(Place way);
    void placeVinka(Place place);

    // desk.cpp
    void pickUpProp(const std::string& prop);
    void giveVinka(std::string_view clip);
    void useDesk(const std::string& prop);
    void tidyUp();

    // treatments.cpp
    static std::vector<kit::Need> treatmentNames();
    static kit::Roles<Step3_Doctor> heartRoles();
    void pickUpTool(const std::string& tool);
    // True if this press ended a carry. With empty hands, or when the thing stays in the hand, it
    // returns false and onDown goes on to the other presses.
    bool putDown();
    void treatPet(const std::string& tool);
    // toolInUse is left off the tray, and the others are shown on it again. An empty name shows
    // all four.
    void endCarry(std::string_view toolInUse);
    void showTray(std::string_view toolInUse = {});
    void afterTreatment(const std::string& tool);
    void startListening();
    void listen();
    void beat();
    void endListening();

    DoctorDressup& doctor_;
    kit::CharacterHolder vinka_{*this, "vinkaMC.pose"};
    std::string currentVinka_;  // stays as it is while she is carried
    Place place_ = Place::desk;
    kit::Carrier carrier_{*this};
    Patient patient_{*this};
    WishBubble deskWish_;
    WishBubble patientWish_;
    FeverReading fever_{*this, 5};
    kit::Camera camera_;
    kit::CameraButton cameraButton_;
    kit::Ref<Node> patientPanel_;

    kit::NoRepeatBag<Nudge> vinkaWait_{Nudge::knock, Nudge::hurryUp};
    kit::NoRepeatBag<Thanks> deskThanks_{{"VinkaDoctorThankYouScreen3_Doctor", SOUND_THANK_YOU},
                                         {"VinkaDoctorWellDoneScreen3_Doctor", SOUND_WELLDONE},
                                         {"VinkaDoctorClap_Doctor", SOUND_VINKA_CLAP}};
    kit::NoRepeatBag<Thanks> patientThanks_{{"VinkaDoctorThankYou_Doctor", SOUND_THANK_YOU},
                                            {"VinkaDoctorWellDone_Doctor", SOUND_WELLDONE}};
    kit::Wait deskWait_{100, true};
    kit::Wait patientWait_{150, true};
    kit::Wait handWait_{150, true};

    bool endGame_ = false;
    // Holds from the stethoscope's landing on the pet until endListening. No tool can be picked up
    // meanwhile.
    bool listening_ = false;
    int listeningTaps_ = 0;
    // Passes of the beating heart, set back to 0 by beat so that each tap gets its full run.
    int beats_ = 0;
    int writeCnt_ = 0;
    int phnCnt_ = 0;
    int clapCnt_ = 0;
    int loopCntrV_ = 0;
};

}  // namespace doctor
