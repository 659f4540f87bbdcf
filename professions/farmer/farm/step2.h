#pragma once

#include "kit/carrier.h"
#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/farmer/farmer_dressup.h"

namespace farmer {

// A guided planting: dig, sow, water, and hand Vinka the plant. Play never opens it, and nothing
// calls its steps.
class Step2_Farmer : public kit::Screen {
public:
    static constexpr char kSymbol[] = "Step2_Farmer";

    explicit Step2_Farmer(FarmerDressup& root);

    void setDressup();
    void digDone() { beginStep(Step::seed); }
    void seedDone() { beginStep(Step::water); }
    void growPlant() { clip("plant").gotoAndStop("grow"); }
    void laughVinka();
    void doorOpen() { addDoor("Door1_Farmer"); }

private:
    // The first three each have a prop.
    enum class Step { showel, seed, water, plant, none };

    Clip& propOf(Step step);
    void beginStep(Step step);
    void onEnter();
    void onDown(const kit::PointerEvent& event);
    void useProp();
    void givePlant();
    void handOver();
    void addDoor(std::string_view symbol);
    int handFrame() { return clip("hand").currentFrame(); }

    FarmerDressup& farmer_;
    kit::Outfit outfit_{{kit::Slot::shoes, "blank"}};
    kit::CharacterHolder vinka_{*this, "vinkaMC"};
    kit::Carrier carrier_{*this};
    kit::Wait firstHint_{15, true};
    std::array<kit::Wait, 3> shakes_{{{100}, {100}, {100}}};
    Step nextAction_ = Step::none;
    int loopCntr_ = 0;
    int loopCntrV_ = 0;
};

}  // namespace farmer
