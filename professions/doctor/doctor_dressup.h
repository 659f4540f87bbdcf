#pragma once

#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace doctor {

class Step1_Doctor;
class KXDoctorProffession;
class Step2_Doctor;
class Step3_Doctor;

// Dolly is hurt in the garden, so Vinka dresses as a doctor, treats her, and opens a clinic.
class DoctorDressup : public kit::ProfessionOf<DoctorDressup> {
public:
    using Screens = kit::Screens<Step1_Doctor, KXDoctorProffession, Step2_Doctor, Step3_Doctor>;

    DoctorDressup(shell::Shell& shell, engine::Assets assets);

    // What the dress-up last left. It outlives the visit, and its hues colour the next dress-up.
    kit::Outfit& outfit() const;
    // For the screens after the dress-up, where she wears no socks.
    void dress(kit::Node& figure) const;

    void createDressupScreen();
    void createStep2();
    void createStep3();

    void onBackPressed_Game() override;

private:
    void startGame() override;

    kit::Ref<Step3_Doctor> step3_;
};

}  // namespace doctor
