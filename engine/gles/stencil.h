#pragma once

#include <GLES2/gl2.h>

namespace engine::gles {

// Draws only where the stencil holds every bit `required`, and sets there the bits `written`.
inline void setStencil(GLuint required, GLuint written) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0xff, required);
    glStencilMask(written);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

}  // namespace engine::gles
