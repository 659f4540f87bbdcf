#pragma once

#include "kit/role.h"

namespace farmer {

class Step3_Farmer;
template <class Part>
struct FarmCues;

// The five tools and the plot that they work. Hints suggest digging, sowing and watering in turn,
// but the plot takes any tool at any time.
class Plot {
public:
    explicit Plot(Step3_Farmer& farm);

    // Does nothing unless that is the name of a tool.
    void takeTool(const kit::PointerEvent& event);
    // Puts the carried tool to work.
    void useTool();
    // Shows the shovel, the seed box and the can again, unless they are carried or at work.
    void visibleAllItems();
    // Once a frame: while one digging tool works, none can be taken.
    void holdTools();
    void showGrow();

    static std::vector<kit::Need> names();

private:
    template <class Part>
    friend struct FarmCues;
    static kit::Roles<Plot> roles();
    void startAnimation(std::string_view name);

    Step3_Farmer& farm_;
    kit::Clip& plantArea_;
};

}  // namespace farmer
