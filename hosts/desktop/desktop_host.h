/*
 * Declares the host that joins a stage to an SDL window and sound device. The window is borrowed
 * and must outlive the host, while the speaker is its own; the flags below carry state between
 * callbacks and the loop.
 */
#pragma once

#include "engine/stage.h"
#include "hosts/desktop/speaker.h"
#include "hosts/desktop/window.h"
#include "hosts/native/native_host.h"

namespace hosts {

class DesktopHost final : public NativeHost {
public:
    explicit DesktopHost(Window& window);

    // Plays until the game exits or the window is closed.
    void run(engine::Stage& stage);

    engine::Renderer& renderer() override { return window_.renderer(); }
    bool openLink(const std::string& url, const std::string& window) override;
    void ask(const engine::Question& question, std::function<void(bool yes)> answered) override;
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void exit() override { running_ = false; }
    void trace(std::string_view kind, std::string_view what) override;
    void report(std::string_view error) override;

private:
    void handle(const SDL_Event& event, engine::Stage& stage);
    void setActive(bool active, engine::Stage& stage);
    void dropInput();

    Window& window_;
    Speaker speaker_;
    // Looked up once, as the host is made; a later change to the environment has no effect.
    bool tracing_ = SDL_getenv("VINKA_TRACE") != nullptr;
    // Null until run is called, so dropInput checks it.
    engine::Stage* stage_ = nullptr;
    bool running_ = true;
    bool asking_ = false;
    bool active_ = true;
};

}  // namespace hosts
