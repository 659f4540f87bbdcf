#pragma once

#include <string>

// Vinka's clips in the dressing room.
namespace architect::dressup {

inline constexpr char kNormal[] = "VinkaNormal_DressupArchitect";

inline std::string pose(std::string_view name) {
    return "Vinka" + std::string(name) + "_Dressup_Architect";
}

}  // namespace architect::dressup
