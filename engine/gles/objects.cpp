/*
 * Ties textures, surfaces and programs of GL to objects that make them when constructed; textures
 * and surfaces delete theirs when destroyed. A surface is a texture with a stencil beside it, so
 * that a picture drawn into it can be sampled or read back. Making, writing or reading one leaves
 * it bound, so code that draws afterwards has to bind what it needs.
 */
#include "engine/gles/objects.h"

#include <cstdio>

namespace engine::gles {
namespace {

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: GL keeps it for as long as it is attached to
    // the program.
    glDeleteShader(shader);
}

}  // namespace

int largestTexture() {
    // Stays the answer if the query fails and writes nothing.
    GLint side = 2048;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

Texture::Texture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The default filter expects mipmaps, and without them the texture would sample as black.
    // Clamping is what lets ES 2 sample sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::write(int x, int y, const Image& premultiplied) {
    glBindTexture(GL_TEXTURE_2D, id_);
    // Four bytes a pixel keep every row a multiple of 4 long, as GL's default row alignment
    // expects. The image must lie within the texture, or GL refuses the write.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, premultiplied.width, premultiplied.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, premultiplied.pixels.data());
}

Surface::Surface(int width, int height) : texture_(width, height) {
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
#ifdef __EMSCRIPTEN__
    // WebGL promises a stencil only together with depth.
    constexpr GLenum kFormat = 0x84F9, kAttachment = 0x821A;
#else
    constexpr GLenum kFormat = GL_STENCIL_INDEX8, kAttachment = GL_STENCIL_ATTACHMENT;
#endif
    // ES 2 wants all attachments of a framebuffer to have the same size, so the stencil takes the
    // texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, kFormat, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, kAttachment, GL_RENDERBUFFER, stencil_);
}

Surface::~Surface() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencil_);
}

Image Surface::read() const {
    Image image{texture_.width(), texture_.height(), Bytes(texture_.bytes())};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // GL gives the lowest row first, and Batch::aim puts the top of a picture there for surfaces,
    // so the image needs no flipping.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

Program::Program(const char* vertex, const char* fragment, std::span<const char* const> attributes)
    : id_(glCreateProgram()) {
    attach(id_, GL_VERTEX_SHADER, vertex);
    attach(id_, GL_FRAGMENT_SHADER, fragment);
    GLuint index = 0;
    // Locations take effect only at the next link, so they are set before it. The first name gets
    // 0, the second 1, and so on.
    for (const char* name : attributes) glBindAttribLocation(id_, index++, name);
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    char log[512] = "";
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    std::fprintf(stderr, "A shader was refused: %s\n", log);
}

}  // namespace engine::gles
