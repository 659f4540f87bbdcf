#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/architect/architect_root.h"

namespace architect {

// At the building site Vinka plays the scene of the chosen tool; then an icon leads to her desk.
class ADStep3 : public kit::Screen {
public:
    static constexpr char kSymbol[] = "ADStep3";

    static std::vector<kit::Need> names();

    explicit ADStep3(Vivadara_Plumdash& root);

private:
    static kit::Roles<ADStep3> vinkaRoles();
    void decideFirstAction();
    void workOnModel(std::string_view pose);
    void leaveModel(int frame);
    void blockPlaced();
    void addNormalVinka();
    void onIcon();

    Vivadara_Plumdash& architect_;
    kit::CharacterHolder vinka_;
    kit::Wait start_{20, true};
};

}  // namespace architect
