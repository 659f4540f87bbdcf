#pragma once

#include "kit/module_root.h"
#include "kit/role.h"
#include "professions/architect/sounds.h"

// The icon that leads to the next room: it grows in with its sound and then stands still.
namespace architect::icon {

inline constexpr int kGrows = 2;
inline constexpr int kStands = 7;

// What a screen asks of its icon of that name.
inline kit::Child asked(std::string name) {
    return {std::move(name), {kGrows, kStands}};
}

// `stood` comes once the icon stands.
inline void direct(kit::Screen& screen, kit::Clip& icon, kit::Action stood) {
    kit::direct(
        screen, icon,
        {.cues = {{kGrows, SOUND_ICONAPPEAR}}, .ending = kStands, .then = std::move(stood)});
}

}  // namespace architect::icon
