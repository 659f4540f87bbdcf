#pragma once

#include "engine/family.h"

namespace kit {

using engine::Family;
using engine::kPlainName;

}  // namespace kit
