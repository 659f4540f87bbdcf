#pragma once

#include "kit/role.h"
#include "kit/screen.h"
#include "kit/wait.h"

namespace doctor {

// The pet on the table, which whimpers until somebody sees to it.
class Patient {
public:
    // The screen's clip of the pet.
    static constexpr char kPet[] = "pet";

    explicit Patient(kit::Screen& screen) : screen_(screen), pet_(screen.clip(kPet)) {}

    // Every pet in every pose on that screen, and the clips of their treatments.
    static std::vector<kit::Need> names(const std::string& screen);
    // The name of each pet that may be chosen, as `name` gives it.
    static std::vector<std::string> pets();
    // The label of each of them in that pose.
    static std::vector<std::string> labels(std::string_view pose);

    // Called with the tool's name when a treatment has run to its end.
    void onTreated(const std::function<void(const std::string&)>& treated);

    std::string name() const { return nameOf(number_); }
    static std::string labelOf(const std::string& pet, std::string_view pose) {
        return pet + "_" + std::string(pose);
    }
    void choose(int number);
    // "normal", or the name of a tool.
    void show(std::string_view pose);
    bool shows(std::string_view pose) const { return pet_.currentLabel().ends_with(pose); }

    void tick();
    void whimper();
    void soothe();
    // While the panel is open. The wait for the next whimper starts anew.
    void waitOutside();

private:
    // Each pet's treatments, which end on their last frame.
    static kit::Roles<Patient> treatments();
    static std::string nameOf(int number) { return "pet" + std::to_string(number); }
    kit::SoundId painSound() const;

    kit::Screen& screen_;
    kit::Clip& pet_;
    int number_ = 1;
    kit::Wait pain_{200};
    std::function<void(const std::string&)> treated_;
};

}  // namespace doctor
