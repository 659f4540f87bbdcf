#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/baker/library.h"

namespace baker {

// A clip with its parameters filled in and all that it inherits written out. Every list of layers
// in it is a flat list of maps.
struct FlatClip {
    Value settings;  // frames, stop, button, loop, slot, piece
    Value labels;
    Value layers;
    Value states;  // each a list of layers
    std::vector<Value> acts;
    Value parameters;
    std::set<std::string> joints;  // ids and names, even those that `without` left out
};

// What flatten() throws for a template that is short of a value.
struct MissingArgument : Error {
    using Error::Error;
};

FlatClip flatten(const Library& library, const Definition& clip, const Value& arguments);

// Whether a layer's id or name is `joint`.
bool answersTo(const Value& layer, const std::string& joint);

// `.happy` beside `eyes.open` is `eyes.happy`. Any other name is itself.
Value relativeTo(const Value& picture, const Value& name);

}  // namespace baker
