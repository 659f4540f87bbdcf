#pragma once

#include <SDL.h>

#include <memory>

#include "engine/gles/gles_renderer.h"
#include "engine/host.h"

namespace hosts {

// A resizable window that the stage fills exactly.
class Window {
public:
    // Null on failure; SDL_GetError says why.
    static std::unique_ptr<Window> open();
    ~Window();

    SDL_Window* handle() const { return window_; }
    engine::gles::GlesRenderer& renderer() { return *renderer_; }
    engine::Point toStage(int x, int y) const;

    void show(const engine::DrawList& list);
    void setCursor(engine::Cursor cursor);

private:
    Window(SDL_Window* window, SDL_GLContext context);

    SDL_Window* window_;
    SDL_GLContext context_;
    SDL_Cursor* hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    engine::Cursor cursor_ = engine::Cursor::arrow;
    std::unique_ptr<engine::gles::GlesRenderer> renderer_;
};

}  // namespace hosts
