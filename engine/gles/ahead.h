#pragma once

#include "engine/gles/objects.h"
#include "engine/gles/programs.h"

namespace engine::gles {

// Makes the programs that a frame may need, one at a time, before any frame needs them: drivers
// that make a program's code at its first draw would otherwise stall the first frame that does.
class MakingAhead {
public:
    MakingAhead();

    bool preparing() const;
    // Makes the next by drawing nothing with it onto the target aimed at, through the vertex buffer
    // bound and laid out for the programs.
    void prepareNext(Programs& programs);

private:
    Texture page_{1, 1};    // stands for an atlas page
    Texture uneven_{3, 3};  // for a texture of its own
    size_t prepared_ = 0;
};

}  // namespace engine::gles
