#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string_view>

#include "engine/host.h"
#include "engine/mixer.h"
#include "engine/pointer.h"
#include "engine/random.h"

namespace engine {

inline constexpr int kStepsPerSecond = 60;
inline constexpr int kStepsPerFrame = 3;

inline int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

// What a child's parent reads when the game cannot show what it should.
inline constexpr char kLoadFailure[] = "Cannot load the specified file.";

enum class Orientation { upright, upsideDown, rotatedLeft, rotatedRight };

// What the application hears of the device, besides the pointer.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;
    virtual void onBackPressed() = 0;
    virtual void handleActive() = 0;
    virtual void handleDeactive() = 0;
    virtual bool allowsTurn(Orientation from, Orientation to) const = 0;
    // The game's code threw while it stepped, drew, sounded, or heard the device or the host. The
    // listener ends whatever threw, or has the host fail if nothing is left to end.
    virtual void onError(std::string_view what) = 0;
};

// The running game as a host sees it: a pure function of its input, its steps and its seed.
class Stage {
public:
    Stage(Host& host, uint32_t seed);
    ~Stage();

    // From the host

    // One sixtieth of a second. Every third step is a display frame.
    void step();
    void draw(DrawList& list) const;
    void backKey();
    void setActive(bool active);
    bool allowsTurn(Orientation from, Orientation to) const;
    Cursor cursor() const;
    // Runs the game's code for the host, such as its callbacks. An error out of it goes to the
    // listener, and the game goes on. Within a shielded call it only passes the error on.
    void shield(const std::function<void()>& work) const;
    // Has `present` put a drawn list on the screen. If that throws, the listener ends what could
    // not be shown, and the stage is drawn and presented again; if that fails too, an empty list,
    // so that no frame is left half drawn.
    void show(DrawList& list, const std::function<void(const DrawList&)>& present) const;
    // The next samples, or silence where mixing throws.
    void mix(std::span<float> out);

    // For both sides

    Pointer& pointer() { return pointer_; }
    Mixer& mixer() { return mixer_; }
    Node& root() const { return *root_; }
    int64_t steps() const { return steps_; }
    int64_t frames() const { return steps_ / kStepsPerFrame; }

    // For the game

    Host& host() const { return host_; }
    Random& random() { return random_; }
    Tweens& tweens() { return tweens_; }
    int64_t milliseconds() const { return steps_ * 1000 / kStepsPerSecond; }
    // How far the way to the next display frame has been gone, from 0 to under 1.
    float frameFraction() const;
    void setDeviceListener(DeviceListener* listener) { listener_ = listener; }
    // Draws a node and its children into an opaque picture the size of the stage. Nothing if the
    // device cannot draw just now, or the drawing fails.
    std::optional<Image> photograph(const Node& node) const;

private:
    friend class Clip;
    friend class Node;
    friend struct Disposer;

    struct FrameHandler {
        Lease lease;
        Action run;
    };
    struct Timer {
        Lease lease;
        int64_t due;
        int interval;  // 0 if it fires once
        bool spent = false;
        Action run;
    };

    void startTimer(Node& owner, float seconds, bool repeats, Action action);
    void runTimers();
    void displayFrame();
    void bury(Node* node) { buried_.emplace_back(node); }
    void sweep();
    void fault(std::string_view what) const;

    Host& host_;
    Random random_;
    int64_t steps_ = 0;
    DeviceListener* listener_ = nullptr;
    Mixer mixer_;
    Tweens tweens_;
    Pointer pointer_{*this};
    std::vector<Ref<Clip>> clips_;
    // Deques, since a running handler may add others.
    std::deque<FrameHandler> frameHandlers_;
    std::deque<Timer> timers_;
    std::vector<std::unique_ptr<Node>> buried_;
    Owned<Node> root_;
    mutable int shielding_ = 0;
};

}  // namespace engine
