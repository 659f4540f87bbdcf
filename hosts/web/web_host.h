#pragma once

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <map>

#include "engine/gles/gles_renderer.h"
#include "engine/host.h"

namespace hosts {

// Passes what the game asks for on to the page's `device` (page/device.js).
class WebHost final : public engine::Host {
public:
    // The canvas must already have its WebGL context.
    explicit WebHost(emscripten::val device);

    // The page's reply to a numbered request. The game hears of it at the next pump.
    void settle(int request, emscripten::val result);
    void pump();

    engine::gles::GlesRenderer& renderer() override;
    void fetch(const std::string& name,
               std::function<void(std::optional<engine::Bytes>)> done) override;
    using Host::readFile;
    std::optional<engine::Bytes> readFile(const std::string& name, size_t limit) override;
    bool writeFile(const std::string& name, const engine::Bytes& bytes) override;
    void requestStorage(std::function<void(bool granted)> done) override;
    bool openLink(const std::string& url, const std::string& window) override;
    void ask(const engine::Question& question, std::function<void(bool yes)> answered) override;
    void keepAwake() override { device_.call<void>("keepAwake"); }
    void exit() override { device_.call<void>("exit"); }
    void trace(std::string_view kind, std::string_view what) override;
    void report(std::string_view error) override;

private:
    using Reply = std::function<void(const emscripten::val&)>;

    int expect(Reply reply);

    emscripten::val device_;
    engine::gles::GlesRenderer renderer_;
    int lastRequest_ = 0;
    std::map<int, Reply> requests_;
    std::vector<std::function<void()>> due_;
};

// Gives the page's canvas its context. False if the browser has no WebGL.
bool openCanvas(const std::string& selector);

// Lends the memory to the page, for the length of one call.
template <class T>
emscripten::val viewOf(const std::vector<T>& values) {
    return emscripten::val(emscripten::typed_memory_view(values.size(), values.data()));
}

}  // namespace hosts
