/*
 * Moves an effect clip to the fixed place of a slot, looked up in a small table.
 */
#include "professions/police/dressup/effects.h"

namespace police {

void setPosOfEffect(kit::Node& effectMC, kit::Slot slot) {
    using kit::Slot;
    static constexpr std::pair<Slot, kit::Point> kPlaces[] = {
        {Slot::cap, {204, 140}},    {Slot::hair, {210, 200}},   {Slot::top, {210, 475}},
        {Slot::bottom, {214, 540}}, {Slot::dress, {210, 475}},  {Slot::lhs, {360, 450}},
        {Slot::rhs, {168, 510}},    {Slot::ground, {365, 620}}, {Slot::shoes, {210, 645}},
    };
    // A slot without a row leaves the clip where it is.
    for (const auto& [worn, place] : kPlaces) {
        if (worn == slot) effectMC.moveTo(place);
    }
    // Only shoes set the scale; for other slots the clip keeps the one it has.
    if (slot == Slot::shoes) effectMC.setScale(0.7f);
}

}  // namespace police
