#pragma once

#include <GLES2/gl2.h>

#include <cstddef>
#include <span>

#include "engine/image.h"

// Owners of OpenGL objects. Each is made and destroyed with its context current.
namespace engine::gles {

struct Pinned {
    Pinned() = default;
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

int largestTexture();

// Premultiplied RGBA, filtered linearly.
class Texture : Pinned {
public:
    Texture(int width, int height);
    ~Texture();

    void write(int x, int y, const Image& premultiplied);

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t bytes() const { return size_t{4} * width_ * height_; }

private:
    GLuint id_ = 0;
    int width_;
    int height_;
};

// A texture that can be drawn into, with a stencil.
class Surface : Pinned {
public:
    Surface(int width, int height);
    ~Surface();

    GLuint framebuffer() const { return framebuffer_; }
    const Texture& texture() const { return texture_; }
    Image read() const;

private:
    Texture texture_;
    GLuint stencil_ = 0;
    GLuint framebuffer_ = 0;
};

class Buffer : Pinned {
public:
    Buffer() { glGenBuffers(1, &id_); }
    ~Buffer() { glDeleteBuffers(1, &id_); }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

class Program : Pinned {
public:
    // Attributes are numbered in the order given.
    Program(const char* vertex, const char* fragment, std::span<const char* const> attributes);
    ~Program() { glDeleteProgram(id_); }

    GLuint id() const { return id_; }
    void use() const { glUseProgram(id_); }

private:
    GLuint id_;
};

}  // namespace engine::gles
