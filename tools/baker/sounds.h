#pragma once

#include <string>
#include <vector>

#include "engine/pack.h"
#include "tools/baker/files.h"

namespace baker {

// The rows of the module's sound table, each with its audio.
std::vector<engine::Sound> bakeSounds(const Path& assets, const std::string& module,
                                      const Cache& cache);

}  // namespace baker
