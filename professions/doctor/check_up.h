/*
 * Declares a screen that holds the state of one treatment: the chosen tool, Vinka's holder,
 * Dolly's clip, the fever reading, two waits and a bag of spoken reminders. The helpers that take
 * the screen itself are built in member order, after the Screen base.
 */
#pragma once

#include "kit/character_holder.h"
#include "kit/no_repeat_bag.h"
#include "professions/doctor/doctor_dressup.h"
#include "professions/doctor/fever_reading.h"

namespace doctor {

// At home: the child picks one tool, and Vinka treats Dolly with it.
class Step2_Doctor : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step2_Doctor";

    static std::vector<kit::Need> names();

    explicit Step2_Doctor(DoctorDressup& root);

private:
    // In the order of the panel's buttons.
    enum class Tool { injection = 1, stethoscope, writingPad, medicine, mask, thermometer };
    struct Reminder {
        std::string_view clip;
        kit::SoundId line;
    };

    static kit::Roles<Step2_Doctor> vinkaRoles();
    void onEnter();
    void onDown(const kit::PointerEvent& event);

    void addToolPanel();
    void showTool();
    void showHint();
    void treatDolly();
    void dollyIsWell();
    void finalClick();
    void slideMeter(float x, kit::Action done = {});

    DoctorDressup& doctor_;
    kit::CharacterHolder vinka_{*this};
    // Bound once while the members are initialised, so the screen must already have a child clip
    // called dolly by then.
    Clip& dolly_ = clip("dolly");
    kit::Ref<Node> toolPanel_;
    Tool tool_ = Tool::injection;
    FeverReading fever_{*this, 10};
    kit::Wait start_{11, true};
    kit::Wait idle_{75};
    kit::NoRepeatBag<Reminder> vinkaWaitArr_;
    int passCnt_ = 0;
};

}  // namespace doctor
