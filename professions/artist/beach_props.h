#pragma once

#include "kit/carrier.h"

namespace artist {

enum class Prop { coconut, plate, plattee };

// The drink, the food and the palette on the sand, and the copy of one that the child may carry.
class BeachProps {
public:
    BeachProps(kit::Screen& screen, std::string tool);

    // What they ask of the pack on the screen `symbol`, the palette on each of `tools`.
    static std::vector<kit::Need> names(const std::string& symbol,
                                        const std::vector<engine::Frame>& tools);

    // After a painting: the palette is there, and all three can be taken.
    void layOut();
    // Lifts the prop of that name, if there is one and nothing is carried.
    void pickUp(const kit::PointerEvent& event);
    void letGo() { carrier_.putDown(); }
    std::optional<Prop> carried() const;
    // Shows these on the sand again, but for the one that is carried.
    void putBack(std::initializer_list<Prop> props = {Prop::coconut, Prop::plate, Prop::plattee});

private:
    kit::Screen& screen_;
    std::string tool_;
    kit::Carrier carrier_;
    Prop lifted_ = Prop::coconut;
};

}  // namespace artist
