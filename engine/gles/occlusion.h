#pragma once

#include <variant>
#include <vector>

#include "engine/gles/polygon.h"
#include "engine/gles/rows.h"
#include "engine/gles/textures.h"
#include "engine/renderer.h"

namespace engine::gles {

// What pictures drawn later hide edge to edge, so that what is drawn before them there is left
// out. Neither changes a pixel: a quad is left out whole, or drawn whole with the rows that are
// hidden left out of its draw call, its triangles and texture places as they would be.
class Occlusion {
public:
    struct Hidden {};
    struct Whole {};
    // Hidden, whole, or only the rows that show.
    using Sight = std::variant<Hidden, Whole, Rows>;

    // Only pictures drawn straight onto the target cover.
    void find(const DrawList& list, const Matrix& toPixels, Rect screen, Textures& textures);
    void clear() { covers_.clear(); }

    // Of a quad drawn straight onto the target by that command.
    Sight of(const Corners& corners, size_t command) const;

private:
    // Rows of the target that a picture hides edge to edge.
    struct Cover {
        size_t from;  // the command of the picture
        float top;
        float bottom;
    };

    std::vector<Cover> covers_;
};

}  // namespace engine::gles
