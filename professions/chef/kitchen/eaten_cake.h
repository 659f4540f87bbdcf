#pragma once

#include "professions/chef/chef_dressup.h"
#include "professions/chef/kitchen/fidgets.h"

namespace chef {

// Vinka finds her cake eaten, the mice laugh at her, and she asks for a trap.
class Step2_Chef : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step2_Chef";

    static std::vector<kit::Need> names();

    explicit Step2_Chef(ChefDressup& root);

private:
    void defineStory();
    static kit::Roles<Step2_Chef> vinkaRoles();
    static kit::Roles<Step2_Chef> miceRoles();
    const std::string& tool() const { return chef_.outfit[kit::Slot::lhs].label; }
    void afterSadness();
    void letToolFall();
    void toolHasFallen();
    void vinkaHelpMeDone();
    void vinkaNormal();
    void showMice(std::string_view label);

    ChefDressup& chef_;
    kit::CharacterHolder vinka_;
    Fidgets fidgets_;
    kit::Wait entrance_{11, true};
    int vinkaAnimCnt_ = 0;
    int mouseLaughCnt_ = 0;
};

}  // namespace chef
