#pragma once

namespace engine::gles {

// The target's rows from `from` up to `to`, that one left out.
struct Rows {
    int from;
    int to;
    bool operator==(const Rows&) const = default;
};

}  // namespace engine::gles
