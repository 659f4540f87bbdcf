#pragma once

#include "kit/outfit.h"
#include "kit/profession_root.h"

namespace doctor {

class Step3_Doctor;

// Dolly is hurt in the garden, so Vinka dresses as a doctor, treats her, and opens a clinic.
class DoctorDressup : public kit::ProfessionRoot {
public:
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
