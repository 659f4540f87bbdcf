/*
 * Owns the SDL window, its OpenGL ES 2 context and the renderer that draws into it. Mouse
 * positions are scaled from window size to stage units, while drawing uses the size in pixels,
 * which can be larger on dense displays.
 */
#include "hosts/desktop/window.h"

namespace hosts {

using engine::kStage;

namespace {

// The stage at its own size, or smaller where the desktop is low.
float startingScale() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
    return std::min(1.f, 0.92f * desktop.h / kStage.height);
}

}  // namespace

std::unique_ptr<Window> Window::open() {
    // SDL reads these as it creates the window and context, so they must be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    const float scale = startingScale();
    SDL_Window* window = SDL_CreateWindow(
        "Vinka", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStage.width * scale,
        kStage.height * scale, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    return std::unique_ptr<Window>(context ? new Window(window, context) : nullptr);
}

Window::Window(SDL_Window* window, SDL_GLContext context)
    : window_(window),
      context_(context),
      renderer_(std::make_unique<engine::gles::GlesRenderer>()) {
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The renderer goes first, while the context that its textures belong to still exists.
    renderer_.reset();
    SDL_FreeCursor(hand_);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

engine::Point Window::toStage(int x, int y) const {
    // Starting at 1 keeps the division below from ever meeting an unset size. In a window 500
    // wide, an x of 250 gives the middle of the stage.
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {x * kStage.width / width, y * kStage.height / height};
}

void Window::show(const engine::DrawList& list) {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    renderer_->present(list, kStage, width, height);
    SDL_GL_SwapWindow(window_);
}

void Window::setCursor(engine::Cursor cursor) {
    // Called for every drawn frame, so an unchanged cursor costs no SDL call.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    SDL_SetCursor(cursor == engine::Cursor::hand ? hand_ : SDL_GetDefaultCursor());
    SDL_ShowCursor(cursor != engine::Cursor::hidden);
}

}  // namespace hosts
