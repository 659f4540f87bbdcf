/*
 * Opens the window, plays the game in it and turns failure into exit code 1.
 */
#include <iostream>
#include <random>

#include "app/game.h"
#include "hosts/desktop/desktop_host.h"

namespace {

bool play() {
    // Hints are set before SDL_Init, so that they already hold when video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers are handled as fingers
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");  // until the game asks otherwise
    const auto window = SDL_Init(SDL_INIT_VIDEO) == 0 ? hosts::Window::open() : nullptr;
    if (!window) {
        std::cerr << "vinka: cannot open a window: " << SDL_GetError() << '\n';
        return false;
    }
    hosts::DesktopHost host(*window);
    app::Game game(host, std::random_device()());
    host.run(game.stage());
    return !host.failed();
}

}  // namespace

int main() {
    // Game, host and window are destroyed as play returns, before SDL itself shuts down.
    const bool played = play();
    SDL_Quit();
    return played ? 0 : 1;
}
