#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/stage.h"
#include "hosts/headless/headless_host.h"

namespace play {

// Something asked of the player could not be done, or was not as expected.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What is played.
class Subject {
public:
    // What random play takes an entry of the movie list for: the menu and the map; a profession,
    // which `finish` plays to its end; or neither.
    enum class Kind { hub, profession, other };

    virtual ~Subject() = default;
    virtual engine::Stage& stage() = 0;
    // Starts to load that entry of the movie list. False if there is no such entry.
    virtual bool open(const std::string& entry) = 0;
    virtual Kind kindOf(const std::string& entry) = 0;
    // The pack that the entry loads, or, while the game has not started, the one that it starts
    // with. Empty where there is none.
    virtual std::string packOf(const std::string& /*entry*/) { return {}; }
    // The entry that the game was last asked to load, by whatever asked. Empty where none was.
    virtual std::string asked() { return {}; }
    // Whether a module is on its way: the loading screen, a transition out, or one asked for that
    // has not started.
    virtual bool loading() { return false; }
};

using Launcher = std::function<std::unique_ptr<Subject>(engine::Host& host, uint32_t seed)>;

struct Options {
    uint32_t seed = 1;
    bool gpu = false;  // without one, the pictures that the game takes are white
    std::filesystem::path packs = hosts::shippedPacks();
    std::filesystem::path data;      // empty for a temporary folder
    std::ostream* echo = nullptr;    // gets each line of the trace as it comes
    std::ostream* errors = nullptr;  // gets each failure that the game reports
    // Takes each step in the player's place, to measure it; then nothing is mixed.
    std::function<void(engine::Stage&)> stepper;
};

// Plays the game on the headless host. docs/play.md describes the commands.
class Player {
public:
    static constexpr int kPatience = 3000;  // frames

    explicit Player(Launcher launcher, const Options& options = {});

    // Throws a Failure that names the line.
    void run(std::string_view script);

    // Looking

    engine::Stage& stage() { return subject_->stage(); }
    Subject& subject() { return *subject_; }
    hosts::HeadlessHost& host() { return host_; }
    int64_t frame() const { return steps_ / engine::kStepsPerFrame; }
    engine::Node* find(std::string_view name);
    engine::Node& node(std::string_view name);
    engine::Clip& clip(std::string_view name);
    std::optional<engine::Point> touchPoint(std::string_view name);
    engine::Image shot();

    struct Event {
        int64_t frame;
        std::string kind;
        std::string what;
    };
    const std::vector<Event>& trace() const { return trace_; }
    // The frames at which that was traced.
    std::vector<int64_t> framesOf(std::string_view kind, std::string_view what) const;
    bool tracedSinceInput(std::string_view kind, std::string_view what) const;
    // The frame of the last press or back key, none since the start.
    std::optional<int64_t> touchedAt() const { return touchedAt_; }
    void note(std::string_view kind, std::string_view what);

    // Waiting

    void step();
    void wait(int frames);
    void waitUntil(const std::function<bool()>& done, const std::string& what);
    void awaitTouchable(std::string_view name);
    void awaitTrace(const std::string& kind, const std::string& what);

    // Acting

    void open(const std::string& entry);
    void restart();
    void press(engine::Point point);
    void move(engine::Point point);
    // Moves a little in every step.
    void slide(engine::Point to, int frames);
    void release();
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to, int frames);
    void back();
    void setActive(bool active);
    void answer(bool yes);

    // Why the entry could not be loaded: what is wrong with its pack, if anything, and then what
    // the game has reported since it had made `reported` reports.
    std::string loadTrouble(const std::string& entry, size_t reported);

    // For choices made on the player's side, apart from the game's own.
    engine::Random& random() { return random_; }

private:
    // Why the pack that the entry needs cannot be used, if it cannot.
    std::string packTrouble(const std::string& entry);

    void markInput() { inputMark_ = awaitMark_ = trace_.size(); }
    size_t search(size_t from, std::string_view kind, std::string_view what) const;

    Launcher launcher_;
    Options options_;
    engine::Random random_;
    std::vector<Event> trace_;
    size_t inputMark_ = 0;
    size_t awaitMark_ = 0;
    int64_t steps_ = 0;
    std::optional<int64_t> touchedAt_;
    engine::Point finger_;
    hosts::HeadlessHost host_;
    std::unique_ptr<Subject> subject_;
};

}  // namespace play
