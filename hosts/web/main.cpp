#include <emscripten/bind.h>

#include "app/game.h"
#include "hosts/pacing/pacer.h"
#include "hosts/web/web_host.h"

namespace {

using emscripten::val;

// One run of the game, from launch to exit, as the page drives it. Places are in stage units.
class Run {
public:
    Run(val device, uint32_t seed) : host_(device), game_(host_, seed) {}

    // Brings the game up to that time. False if there is nothing new to show, as while the game is
    // inactive: then it stands still, and nothing of it goes on unseen.
    bool advance(double seconds) {
        if (!active_) return false;
        const int steps = pacer_.stepsDue(seconds);
        for (int i = 0; i < steps; ++i) {
            stage().shield([this] { host_.pump(); });
            stage().step();
        }
        if (steps > 0) stage().draw(list_);
        return steps > 0;
    }
    void present(int width, int height) {
        stage().show(list_, [&](const engine::DrawList& list) {
            host_.renderer().present(list, engine::kStage, width, height);
        });
    }
    double soundLead() { return pacer_.soundLead(host_.renderer().missingTexels(list_)); }
    val mix(size_t count) {
        samples_.resize(count);
        stage().mix(samples_);
        return hosts::viewOf(samples_);
    }
    int cursor() { return static_cast<int>(stage().cursor()); }
    // Tests see by it whether the game goes on.
    double frames() { return static_cast<double>(stage().frames()); }

    void press(int finger, float x, float y) { stage().pointer().press(finger, {x, y}); }
    void move(int finger, float x, float y) { stage().pointer().move(finger, {x, y}); }
    void release(int finger, float x, float y) { stage().pointer().release(finger, {x, y}); }
    void cancel() { stage().pointer().cancel(); }
    void backKey() { stage().backKey(); }
    void setActive(bool active) {
        active_ = active;
        if (!active) pacer_.pause();
        stage().setActive(active);
    }
    void loseContext() { host_.renderer().setContextLost(true); }
    void settle(int request, val result) { host_.settle(request, result); }

    // The names of what a touch there would reach, innermost first. Tests find their way by it.
    val namesAt(float x, float y) {
        val names = val::array();
        for (auto* node = stage().root().targetAt({x, y}); node; node = node->parent()) {
            names.call<void>("push", node->name);
        }
        return names;
    }

private:
    engine::Stage& stage() { return game_.stage(); }

    hosts::WebHost host_;
    app::Game game_;
    hosts::Pacer pacer_;
    engine::DrawList list_;
    std::vector<float> samples_;
    bool active_ = true;
};

}  // namespace

EMSCRIPTEN_BINDINGS(vinka) {
    emscripten::constant("sampleRate", engine::kSampleRate);
    emscripten::function("openCanvas", &hosts::openCanvas);
    emscripten::class_<Run>("Run")
        .constructor<val, uint32_t>()
        .function("advance", &Run::advance)
        .function("present", &Run::present)
        .function("soundLead", &Run::soundLead)
        .function("mix", &Run::mix)
        .function("cursor", &Run::cursor)
        .function("frames", &Run::frames)
        .function("press", &Run::press)
        .function("move", &Run::move)
        .function("release", &Run::release)
        .function("cancel", &Run::cancel)
        .function("backKey", &Run::backKey)
        .function("setActive", &Run::setActive)
        .function("loseContext", &Run::loseContext)
        .function("settle", &Run::settle)
        .function("namesAt", &Run::namesAt);
}
