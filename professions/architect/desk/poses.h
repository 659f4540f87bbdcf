#pragma once

#include <string>

// Vinka's clips at the desk.
namespace architect::desk {

inline std::string pose(std::string_view name) {
    return "Vinka" + std::string(name) + "_Step4_Architect";
}

inline constexpr char kNormal[] = "VinkaNormal_DressupArchitect";
inline constexpr char kLappy[] = "VinkaLappy_step4_Architect";
inline constexpr char kLappy2[] = "VinkaLappy2_step4_Architect";
inline constexpr char kEndLaugh[] = "VinkaEndLaugh2_Architect";

// In these she walks to the drawing and back; the figure is their child `baby`.
inline constexpr char kMeterScene[] = "VinkaGoBack_Step4_Architect";
inline constexpr char kCameraScene[] = "VinkaGoBack2_Step4_Architect";
inline constexpr char kPenScene[] = "VinkaGoBackPen_step4_Architect";
inline constexpr char kEraserScene[] = "VinkoEraser_Step4_Architect";
inline constexpr char kRulerScene[] = "VinkaRuler_Step4_Architect";

}  // namespace architect::desk
