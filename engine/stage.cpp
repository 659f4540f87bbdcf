#include "engine/stage.h"

#include "engine/clip.h"

namespace engine {

Stage::Stage(Host& host, uint32_t seed)
    : host_(host), random_(seed), root_(make<Node>(*this, "stage")) {
    root_->crop = kStage;
}

Stage::~Stage() {
    root_.reset();
    sweep();
}

void Stage::step() {
    ++steps_;
    // A step that throws is cut short, but what its handlers removed is freed as in any other.
    shield([this] {
        mixer_.step();
        tweens_.step();
        runTimers();
        if (steps_ % kStepsPerFrame == 0) displayFrame();
    });
    sweep();
}

void Stage::shield(const std::function<void()>& work) const {
    if (shielding_ > 0) return work();
    ++shielding_;
    try {
        work();
    } catch (const std::exception& error) {
        fault(error.what());
    } catch (...) {
        fault("unknown error");
    }
    --shielding_;
}

// Still within the shield, so that what the listener does in turn cannot end up here again. The
// error's own words are for the report alone: the page that a child sees says only what failed.
void Stage::fault(std::string_view what) const {
    try {
        if (listener_) return listener_->onError(what);
    } catch (const std::exception& error) {
        host_.report(error.what());
    } catch (...) {
    }
    host_.report(what);
    host_.fail(kLoadFailure);
}

void Stage::show(DrawList& list, const std::function<void(const DrawList&)>& present) const {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 1) draw(list);
        if (attempt == 2) list.clear();
        bool shown = false;
        shield([&] {
            present(list);
            shown = true;
        });
        if (shown) return;
    }
}

void Stage::mix(std::span<float> out) {
    bool mixed = false;
    shield([&] {
        mixer_.render(out);
        mixed = true;
    });
    if (!mixed) std::fill(out.begin(), out.end(), 0.f);
}

// Whatever is made during a display frame takes part from the next one on.
void Stage::displayFrame() {
    const size_t clips = clips_.size(), handlers = frameHandlers_.size();
    for (size_t i = 0; i < clips; ++i) {
        if (Clip* clip = clips_[i].get()) clip->advance();
    }
    for (size_t i = 0; i < handlers; ++i) {
        if (frameHandlers_[i].lease.valid()) frameHandlers_[i].run();
    }
    for (size_t i = 0; i < clips; ++i) {
        if (Clip* clip = clips_[i].get()) clip->runActions();
    }
    std::erase_if(clips_, [](const Ref<Clip>& clip) { return !clip; });
    std::erase_if(frameHandlers_,
                  [](const FrameHandler& handler) { return !handler.lease.valid(); });
}

void Stage::startTimer(Node& owner, float seconds, bool repeats, Action action) {
    const int wait = std::max(1, stepsIn(seconds));
    timers_.push_back(
        {{owner, owner.listening_}, steps_ + wait, repeats ? wait : 0, false, std::move(action)});
}

// A timer that a throw kept from its step runs in the next one.
void Stage::runTimers() {
    std::erase_if(timers_, [](const Timer& timer) { return timer.spent || !timer.lease.valid(); });
    for (size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = timers_[i];
        if (timer.spent || timer.due > steps_ || !timer.lease.valid()) continue;
        timer.spent = timer.interval == 0;
        timer.due += timer.interval;
        timer.run();
    }
}

void Stage::sweep() {
    // Freeing a node buries its children.
    while (!buried_.empty()) std::exchange(buried_, {});
}

float Stage::frameFraction() const {
    return static_cast<float>(steps_ % kStepsPerFrame) / kStepsPerFrame;
}

void Stage::draw(DrawList& list) const {
    bool drawn = false;
    // Once more, after the listener has ended what could not be drawn.
    for (int attempt = 0; attempt < 2 && !drawn; ++attempt) {
        list.clear();
        shield([&] {
            root_->draw({list});
            drawn = true;
        });
    }
    if (!drawn) list.clear();
}

// A capture that throws, as one that runs out of memory, is only a picture not taken: the game that
// asked for it goes on.
std::optional<Image> Stage::photograph(const Node& node) const {
    Image picture;
    try {
        picture = host_.renderer().capture(node.drawing(), kStage, static_cast<int>(kStage.width),
                                           static_cast<int>(kStage.height));
    } catch (const std::exception& error) {
        host_.report(error.what());
    } catch (...) {
        host_.report("unknown error");
    }
    if (picture.pixels.empty()) return std::nullopt;
    return picture;
}

void Stage::backKey() {
    shield([this] {
        if (listener_) listener_->onBackPressed();
    });
}

void Stage::setActive(bool active) {
    if (!active) pointer_.cancel();
    mixer_.setMuted(!active);
    shield([this, active] {
        if (listener_) active ? listener_->handleActive() : listener_->handleDeactive();
    });
}

bool Stage::allowsTurn(Orientation from, Orientation to) const {
    return !listener_ || listener_->allowsTurn(from, to);
}

Cursor Stage::cursor() const {
    if (pointer_.cursorHidden()) return Cursor::hidden;
    for (const Node* node = pointer_.target(); node; node = node->parent()) {
        if (node->isButton) return Cursor::hand;
    }
    return Cursor::arrow;
}

}  // namespace engine
