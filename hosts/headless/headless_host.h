#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "hosts/headless/offscreen_renderer.h"
#include "hosts/native/files.h"
#include "hosts/native/native_host.h"

namespace hosts {

struct HeadlessOptions {
    bool gpu = true;  // without one, captures are white
    std::filesystem::path packs = shippedPacks();
    std::filesystem::path data;  // empty for a temporary folder
};

// A device for tests and tools: it shows nothing, and notes all that the game asks of it.
class HeadlessHost : public NativeHost {
public:
    struct Event {
        std::string kind;
        std::string what;
        friend bool operator==(const Event&, const Event&) = default;
    };
    struct Link {
        std::string url;
        std::string window;
        friend bool operator==(const Link&, const Link&) = default;
    };

    explicit HeadlessHost(const HeadlessOptions& options = {});

    OffscreenRenderer& renderer() override { return renderer_; }
    void requestStorage(std::function<void(bool granted)> done) override;
    bool openLink(const std::string& url, const std::string& window) override;
    void ask(const engine::Question& question, std::function<void(bool yes)> answered) override;
    void keepAwake() override { keptAwake = true; }
    void exit() override { exited = true; }
    void trace(std::string_view kind, std::string_view what) override;
    void report(std::string_view error) override;

    // A question stays open until it is answered here; the game hears at the next pump.
    bool asking() const { return answered_ != nullptr; }
    void answer(bool yes);
    // Forgets a game that has gone, so that another can start on the same data.
    void reset();

    // Mixes as much as a device would have played by the stage's last step, and drops it, so that
    // every sound the game plays goes through the decoder. Called after each step.
    void mix(engine::Stage& stage);
    // Samples mixed since the game started, and those that the last call mixed: none if nothing
    // was due.
    int64_t samplesMixed() const { return mixed_; }
    std::span<const float> lastMixed() const { return samples_; }

    // How the device behaves.
    bool grantsStorage = true;
    bool refusesLinks = false;
    std::function<void(const Event&)> onTrace;
    std::function<void(std::string_view)> onReport;

    // What it has seen.
    std::vector<Event> events;
    std::vector<Link> links;  // the refused too
    std::vector<engine::Question> questions;
    std::vector<std::string> errors;
    bool keptAwake = false;
    bool exited = false;

private:
    HeadlessHost(const HeadlessOptions& options, std::unique_ptr<TemporaryFolder> temporary);

    std::unique_ptr<TemporaryFolder> temporary_;
    OffscreenRenderer renderer_;
    std::function<void(bool)> answered_;
    int64_t mixed_ = 0;
    std::vector<float> samples_;
};

}  // namespace hosts
