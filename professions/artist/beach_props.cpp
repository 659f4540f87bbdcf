/*
 * Keeps three props on a screen, each as a pair of children: the one that lies there and a carried
 * copy with "D" before its name. Input on the lying ones stays off until layOut turns it on. After
 * that pickUp hides the lying prop and gives its copy to the carrier, and putBack shows lying
 * props again. What lifted_ holds counts only while the carrier has something, so carried() asks
 * the carrier first.
 */
#include "professions/artist/beach_props.h"

namespace artist {
namespace {

// In the order of the enum.
constexpr std::array<std::string_view, 3> kNames{"coconut", "plate", "plattee"};

std::string_view nameOf(Prop prop) {
    return kNames[static_cast<size_t>(prop)];
}

// Where the prop is given to Vinka.
constexpr char kHit[] = "hitMC";

// The copy that is carried.
std::string carriedCopy(std::string_view name) {
    return "D" + std::string(name);
}

}  // namespace

BeachProps::BeachProps(kit::Screen& screen, std::string tool)
    : screen_(screen), tool_(std::move(tool)), carrier_(screen) {
    for (const std::string_view name : kNames) screen_.child(name).takesInput = false;
    screen_.child(kHit).takesInput = false;
    screen_.clip(carriedCopy(nameOf(Prop::plattee))).gotoAndStop(tool_);
}

std::vector<kit::Need> BeachProps::names(const std::string& symbol,
                                         const std::vector<engine::Frame>& tools) {
    std::vector<kit::Child> children = {{kHit, {}, 1, true}};
    for (const std::string_view name : kNames) {
        // Only the palette is a clip, which shows the tool.
        const bool palette = name == nameOf(Prop::plattee);
        // For "plattee" both "plattee" and "Dplattee" need the tool frames: layOut sends the first
        // to tool_, the constructor the second.
        for (std::string child : {std::string(name), carriedCopy(name)}) {
            if (palette)
                children.push_back({std::move(child), tools});
            else
                children.push_back({std::move(child), {}, 1, true});
        }
    }
    return kit::childrenOf(symbol, std::move(children));
}

void BeachProps::layOut() {
    for (const std::string_view name : kNames) screen_.child(name).takesInput = true;
    screen_.clip(nameOf(Prop::plattee)).gotoAndStop(tool_);
    putBack({Prop::plattee});
}

void BeachProps::pickUp(const kit::PointerEvent& event) {
    const std::string& name = event.name();
    const auto found = std::find_if(kNames.begin(), kNames.end(),
                                    [&](std::string_view prop) { return event.is(prop); });
    if (found == kNames.end() || carried()) return;
    // The place in kNames is the enum's value, so "plate", found at 1, becomes Prop::plate. The
    // two orders must stay alike.
    lifted_ = static_cast<Prop>(found - kNames.begin());
    screen_.child(name).visible = false;
    screen_.child(kHit).takesInput = true;
    carrier_.lift(screen_.child(carriedCopy(name)));
}

std::optional<Prop> BeachProps::carried() const {
    return carrier_.carried() ? std::optional(lifted_) : std::nullopt;
}

void BeachProps::putBack(std::initializer_list<Prop> props) {
    for (const Prop prop : props) {
        // With nothing in hand carried() is empty and equals no prop, so each one listed is shown.
        if (prop != carried()) screen_.child(nameOf(prop)).visible = true;
    }
}

}  // namespace artist
