// Preloaded into the game: the first picture that it uploads throws, as running out of memory
// would, in the middle of drawing a frame. The smallest uploads are the renderer's own, made as it
// starts.
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <new>
#include <utility>

extern "C" void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width,
                                GLsizei height, GLenum format, GLenum type, const void* pixels) {
    static bool thrown = false;
    if (width * height > 16 * 16 && !std::exchange(thrown, true)) throw std::bad_alloc();
    static const auto upload =
        reinterpret_cast<decltype(&glTexSubImage2D)>(dlsym(RTLD_NEXT, "glTexSubImage2D"));
    upload(target, level, x, y, width, height, format, type, pixels);
}
