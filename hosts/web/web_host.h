#pragma once

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <map>
#include <stdexcept>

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
    void prefetch(const std::string& name) override { use("prefetch", name); }
    using Host::readFile;
    std::optional<engine::Bytes> readFile(const std::string& name, size_t limit) override;
    bool writeFile(const std::string& name, const engine::Bytes& bytes) override;
    void requestStorage(std::function<void(bool granted)> done) override;
    bool openLink(const std::string& url, const std::string& window) override;
    void ask(const engine::Question& question, std::function<void(bool yes)> answered) override;
    void keepAwake() override { use("keepAwake"); }
    void exit() override { use("exit"); }
    void fail(std::string_view error) override;
    void trace(std::string_view kind, std::string_view what) override;
    void report(std::string_view error) override;

private:
    using Reply = std::function<void(const emscripten::val&)>;

    int expect(Reply reply);
    // Calls the device. The program cannot catch what JavaScript throws, so the device hands it
    // over, and it is thrown again here as the game's own error.
    template <class... Args>
    emscripten::val use(const char* method, Args&&... args) {
        const auto answer = device_.call<emscripten::val>("answer", std::string(method),
                                                          std::forward<Args>(args)...);
        if (answer["failed"].isTrue())
            throw std::runtime_error(answer["error"].template as<std::string>());
        return answer["value"];
    }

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
