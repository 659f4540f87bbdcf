/*
 * Gives the module one table of the clips, children, frames and labels that its screens use by
 * name. The rows repeat what the screens' code says: GardenHand lists 2, 3 and 14, the frames of
 * the three visible hints in the garden, and FeverText lists the two labels that FeverReading
 * builds for 101 and 102 degrees. A label or frame that is renamed or added in a screen therefore
 * has to change here as well.
 */
#include "kit/module_root.h"

namespace doctor {

// What its screens ask of the pack by name as they play, checked when the module loads. A test
// plays the module and fails with the rows that this lacks.
const std::vector<kit::Need>& names() {
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid and later calls cost nothing. The rows stand in order of clip name, which makes
    // a missing one easier to spot.
    static const std::vector<kit::Need> rows = {
        {"BeatingHeart", "", {2, 7, "playAgain"}},
        {"Bird", "", {"flyAway"}},
        {"CheckUpHand", "", {"doll", "icon", "none"}},
        {"ClinicHand", "", {2, 3, 6, 7, 9, 10, 12}},
        {"Desk", "", {"bare", "writing"}},
        {"DeskWish",
         "",
         {"gotoPatient", "gotoPatientpet1", "gotoPatientpet4", "injection", "medicine", "phone",
          "stetescope", "temp", "vinkaMask", "waterGlass", "writingPad"}},
        {"DoctorBubble{hint: DeskWish}", "", {2}},
        {"DoctorBubble{hint: DeskWish}", "hint", {}},
        {"DoctorBubble{hint: PatientWish}", "", {2}},
        {"DoctorBubble{hint: PatientWish}", "hint", {}},
        {"DoctorBubble{hint: emblem.doctor, side: -1}", "", {2}},
        {"DollyOnBed", "", {"well"}},
        {"DoorAd", "", {15}},
        {"DoorEnd", "", {8}},
        {"DoorNext", "", {7}},
        {"DressUpRorir",
         "",
         {"barking", "entryForBarking", "exitForBarking", "goOutAfterPullingBedsheet",
          "jumpToPullBedSheet", "normal", "pullBedSheet", "pushTrolly"}},
        {"DroppingIcon{picture: clinicHouse}", "", {2, 10}},
        {"DroppingIcon{picture: coatOnHanger}", "", {2}},
        {"FeverMeter", "feverText", {}},
        {"FeverText", "", {"fever101", "fever102"}},
        {"GardenHand", "", {2, 3, 14}},
        {"GardenRorir", "", {"angry", "blank", "entry", "goOut", "lookBirdAndBark", "normal"}},
        {"GardenVinka",
         "",
         {"blank", "knock", "normalGround", "normalWithDoll", "pickDoll", "sayDialogue", "sobbing",
          "swing", "swingStepDown"}},
        {"HeartMonitor", "", {10, "beat"}},
        {"HeartMonitor", "heart", {}},
        {"Patient", "h1", {}, 1, true},
        {"Patient", "petHit", {}, 1, true},
        {"PatientWish", "", {"gotoTable", "injection", "medicine", "stetoscope", "thermometer"}},
        {"Phone", "", {"normal", "rest", "ring", "talk"}},
        {"ToolTray", "injection", {}, 1, true},
        {"ToolTray", "medicine", {}, 1, true},
        {"ToolTray", "stetoscope", {}, 1, true},
        {"ToolTray", "thermometer", {}, 1, true},
    };
    return rows;
}

}  // namespace doctor
