#pragma once

#include <vector>

#include "tools/baker/value.h"

namespace baker {

// Parameters are a map from their names to their values.

// `value` with every `$name` filled in, and every layer that has `each` repeated. A layer that
// `step` moves gets the sum as its `offset`.
Value substituted(const Value& value, const Value& parameters);

// The parameters for each round of an `each`. Several lists are gone through side by side.
std::vector<Value> roundsOf(const Value& each, const Value& parameters);

}  // namespace baker
