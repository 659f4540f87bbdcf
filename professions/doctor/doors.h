#pragma once

#include "kit/role.h"
#include "professions/doctor/doctor_dressup.h"

namespace doctor {

// Doors that lead on from a screen once they have shut over it: a screen directs them on the root.
inline kit::Roles<DoctorDressup> doors(std::initializer_list<const char*> symbols,
                                       const kit::Does<DoctorDressup>& onward) {
    kit::Roles<DoctorDressup> roles;
    for (const char* symbol : symbols) roles.push_back({symbol, {}, engine::Frame::last(), onward});
    return roles;
}

}  // namespace doctor
