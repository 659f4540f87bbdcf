#include "professions/artist/beach_props.h"

namespace artist {
namespace {

// In the order of the enum.
constexpr std::array<std::string_view, 3> kNames{"coconut", "plate", "plattee"};

}  // namespace

BeachProps::BeachProps(kit::Screen& screen, std::string tool)
    : screen_(screen), tool_(std::move(tool)), carrier_(screen) {
    for (const std::string_view name : kNames) screen_.child(name).takesInput = false;
    screen_.child("hitMC").takesInput = false;
    screen_.clip("Dplattee").gotoAndStop(tool_);
}

void BeachProps::layOut() {
    for (const std::string_view name : kNames) screen_.child(name).takesInput = true;
    screen_.clip("plattee").gotoAndStop(tool_);
    putBack({Prop::plattee});
}

void BeachProps::pickUp(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end() || carried()) return;
    lifted_ = static_cast<Prop>(found - kNames.begin());
    screen_.child(name).visible = false;
    screen_.child("hitMC").takesInput = true;
    carrier_.lift(screen_.child("D" + std::string(name)));
}

std::optional<Prop> BeachProps::carried() const {
    return carrier_.carried() ? std::optional(lifted_) : std::nullopt;
}

void BeachProps::putBack(std::initializer_list<Prop> props) {
    for (const Prop prop : props) {
        if (prop != carried()) screen_.child(kNames[static_cast<size_t>(prop)]).visible = true;
    }
}

}  // namespace artist
