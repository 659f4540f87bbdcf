#include "hosts/headless/offscreen_renderer.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdlib>
#include <new>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer guesses the size of a loaded driver's thread-local storage. Now and then it guesses
// wrongly, and its leak check crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace hosts {

// The display is never terminated: that would unload the driver, and all that it keeps for the
// life of the process would then look leaked.
class OffscreenRenderer::Context {
public:
    Context() {
        // Tests run side by side, and their pictures should be the same on every machine.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("LP_NUM_THREADS", "0", 0);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);

        display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        }
        if (!context_) throw std::runtime_error("no OpenGL ES 2 without a display (needs Mesa)");
    }

    ~Context() {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
    }

    void makeCurrent() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

OffscreenRenderer::OffscreenRenderer(bool gpu) : gpu_(gpu) {}

OffscreenRenderer::~OffscreenRenderer() {
    if (context_) context_->makeCurrent();
}

engine::gles::GlesRenderer& OffscreenRenderer::gles() {
    if (!context_) context_ = std::make_unique<Context>();
    context_->makeCurrent();
    if (!gles_) gles_ = std::make_unique<engine::gles::GlesRenderer>();
    return *gles_;
}

void OffscreenRenderer::present(const engine::DrawList& list, engine::Rect view, int width,
                                int height) {
    if (!gpu_) return;
    gles().capture(list, view, width, height);
    gles().prepareNext();
}

engine::Image OffscreenRenderer::capture(const engine::DrawList& list, engine::Rect view, int width,
                                         int height) {
    if (capturesThrow) throw std::bad_alloc();
    return gpu_ ? gles().capture(list, view, width, height)
                : engine::gles::whiteImage(width, height);
}

void OffscreenRenderer::dropTextures() {
    if (gles_) gles().dropTextures();
}

}  // namespace hosts
