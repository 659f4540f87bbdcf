#include "engine/gles/ahead.h"

#include <array>

#include "engine/gles/stencil.h"

namespace engine::gles {

MakingAhead::MakingAhead() {
    page_.write(0, 0, {1, 1, {0, 0, 0, 0}});
    uneven_.write(0, 0, {3, 3, Bytes(4 * 3 * 3)});
}

bool MakingAhead::preparing() const {
    return prepared_ < Programs::everyProgram().size();
}

void MakingAhead::prepareNext(Programs& programs) {
    if (!preparing()) return;
    const Programs::Ahead& next = Programs::everyProgram()[prepared_++];
    programs.of(next.shader, next.switches).use();
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, (next.page ? page_ : uneven_).id());
    }
    // The code is made for the state it is drawn in: the first mask's as it is drawn, and what
    // it holds as it is used.
    if (next.shader == Shader::mask) setStencil(0, 1);
    if (next.masked) setStencil(1, 0);
    // A triangle without area, of four floats an attribute at each vertex.
    const std::array<float, 3 * 4 * std::size(kAttributes)> nothing{};
    glBufferData(GL_ARRAY_BUFFER, sizeof nothing, nothing.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine::gles
