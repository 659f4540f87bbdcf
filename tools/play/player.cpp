/*
 * Drives a game through its host step by step, feeding it input and keeping a trace of what it
 * reports. Time moves only in step(), which the waits and slides call, and the frame number is
 * derived from the steps counted there. Two marks into the trace tie input to its effects: one
 * stays at the last input, the other moves on as awaited events are found. Conditions that do not
 * come true, and requests that cannot be met, end in a Failure.
 */
#include "tools/play/player.h"

#include "engine/pack.h"
#include "hosts/native/files.h"

#include "tools/play/scene.h"
#include "tools/play/script.h"

namespace play {

using engine::Node;
using engine::Point;

namespace {

constexpr int kFinger = 0;
constexpr int kStillFrames = 2;
constexpr int kStepsBetweenDrawings = 50;

}  // namespace

// The callbacks are set before the launcher runs, so what the game traces or reports while it
// starts is caught too. The player's own random numbers use the inverted seed, which keeps them
// apart from the game's: seed 1 gives 0xFFFFFFFE here.
Player::Player(Launcher launcher, const Options& options)
    : launcher_(std::move(launcher)),
      options_(options),
      random_(~options.seed),
      host_({options.gpu, options.packs, options.data}) {
    host_.onTrace = [this](const auto& event) { note(event.kind, event.what); };
    if (options.errors) {
        host_.onReport = [errors = options.errors](auto error) { *errors << error << '\n'; };
    }
    subject_ = launcher_(host_, options_.seed);
    host_.pump();  // the first pack arrives before the first step
}

void Player::run(std::string_view script) {
    runScript(*this, script);
}

Node* Player::find(std::string_view name) {
    const auto found = allNamed(stage().root(), name);
    return found.empty() ? nullptr : found.front();
}

Node& Player::node(std::string_view name) {
    if (Node* found = find(name)) return *found;
    throw Failure("nothing on the stage is named " + std::string(name));
}

engine::Clip& Player::clip(std::string_view name) {
    if (engine::Clip* found = node(name).asClip()) return *found;
    throw Failure(std::string(name) + " is not a clip");
}

// Several nodes may share a name, so this goes on past those that cannot be touched, where find()
// settles for the first.
std::optional<Point> Player::touchPoint(std::string_view name) {
    for (const Node* each : allNamed(stage().root(), name)) {
        if (const auto point = play::touchPoint(*each)) return point;
    }
    return std::nullopt;
}

engine::Image Player::shot() {
    engine::DrawList list;
    engine::Image image;
    stage().draw(list);
    stage().show(list, [&](const engine::DrawList& shown) {
        image = host_.renderer().gles().capture(shown, engine::kStage, engine::kStage.width,
                                                engine::kStage.height);
    });
    return image;
}

void Player::note(std::string_view kind, std::string_view what) {
    trace_.push_back({frame(), std::string(kind), std::string(what)});
    if (options_.echo) *options_.echo << frame() << ' ' << kind << ' ' << what << std::endl;
}

// Returns the size of the trace when nothing matches, which callers test for and which also serves
// as the place to resume from once more events have come.
size_t Player::search(size_t from, std::string_view kind, std::string_view what) const {
    while (from < trace_.size() && (trace_[from].kind != kind || trace_[from].what != what)) ++from;
    return from;
}

std::vector<int64_t> Player::framesOf(std::string_view kind, std::string_view what) const {
    std::vector<int64_t> frames;
    for (const Event& event : trace_) {
        if (event.kind == kind && event.what == what) frames.push_back(event.frame);
    }
    return frames;
}

bool Player::tracedSinceInput(std::string_view kind, std::string_view what) const {
    return search(inputMark_, kind, what) < trace_.size();
}

// What the pump delivers is traced under the old step count, and what the step itself causes under
// the new one. With a stepper set, neither mixing nor the occasional drawing takes place.
void Player::step() {
    if (host_.exited) throw Failure("the game has exited");
    stage().shield([this] { host_.pump(); });
    ++steps_;
    if (options_.stepper) return options_.stepper(stage());
    stage().step();
    host_.mix(stage());
    // Nobody looks, but the sanitizers should see the drawing code run.
    if (steps_ % kStepsBetweenDrawings == 0) {
        engine::DrawList list;
        stage().draw(list);
    }
}

void Player::wait(int frames) {
    for (int i = 0; i < frames * engine::kStepsPerFrame; ++i) step();
}

// The condition is tested before the first wait, so one that already holds costs no time. On
// success the await mark moves to the end of the trace, and callers that need earlier events to
// remain awaitable must set it again afterwards.
void Player::waitUntil(const std::function<bool()>& done, const std::string& what) {
    for (int waited = 0; !done(); ++waited) {
        if (waited == kPatience) {
            throw Failure("waited " + std::to_string(kPatience) + " frames for " + what);
        }
        wait(1);
    }
    awaitMark_ = trace_.size();
}

void Player::awaitTouchable(std::string_view name) {
    struct Stay {
        std::array<float, 6> place;
        int64_t since;
    };
    std::map<const Node*, Stay> stays;
    const auto ready = [&](const Node* node) {
        const engine::Matrix m = node->stageMatrix();
        const Stay now{{m.a, m.b, m.c, m.d, m.tx, m.ty}, frame()};
        // Each node of that name has its own record, which starts afresh when any of the six
        // matrix values changes. One first seen at frame 10 that never moves is ready at frame 12
        // at the earliest, if it has a touch point then.
        Stay& stay = stays.try_emplace(node, now).first->second;
        if (stay.place != now.place) stay = now;
        return frame() - stay.since >= kStillFrames && play::touchPoint(*node);
    };
    waitUntil([&] { return std::ranges::any_of(allNamed(stage().root(), name), ready); },
              std::string(name) + " to stand still where it can be touched");
}

void Player::awaitTrace(const std::string& kind, const std::string& what) {
    // Copied because waitUntil overwrites the mark. It also advances with each search, so events
    // already looked at are not compared again.
    size_t at = awaitMark_;
    waitUntil([&] { return (at = search(at, kind, what)) < trace_.size(); }, kind + " " + what);
    awaitMark_ = at + 1;  // what came later in the same frame can still be awaited
}

void Player::open(const std::string& entry) {
    markInput();
    // Only reports beyond this count belong to this load; older ones must not make it fail.
    const size_t errors = host_.errors.size();
    if (!subject_->open(entry)) {
        if (!host_.failed()) throw Failure(entry + " is not in the movie list");
        const std::string trouble = packTrouble(entry);
        throw Failure("the game did not start" + (trouble.empty() ? "" : ": " + trouble));
    }
    waitUntil([&] { return tracedSinceInput("module", entry) || host_.errors.size() > errors; },
              entry + " to load");
    if (host_.errors.size() > errors) throw Failure(entry + ": " + loadTrouble(entry, errors));
    // Puts the mark back to where the load was asked for, so a script can still await what was
    // traced during loading.
    awaitMark_ = inputMark_;
}

std::string Player::loadTrouble(const std::string& entry, size_t reported) {
    // The cause comes before the failed load that it makes.
    std::string trouble = packTrouble(entry);
    for (size_t i = reported; i < host_.errors.size(); ++i) {
        trouble += (trouble.empty() ? "" : "; ") + host_.errors[i];
    }
    return trouble;
}

// Empty means that no fault was found, or that the entry has no pack. The checks go from the file
// to its contents, as the module and build can be compared only once the pack has been decoded.
std::string Player::packTrouble(const std::string& entry) {
    const std::string module = subject_->packOf(entry);
    if (module.empty()) return {};
    const std::filesystem::path file = options_.packs / (module + ".pack");
    const auto bytes = hosts::readWhole(file);
    if (!bytes) return file.string() + " cannot be read";
    const auto pack = engine::Pack::decode(*bytes);
    if (!pack) return file.string() + " is damaged";
    if (pack->module != module) return file.string() + " is the pack of " + pack->module;
    if (pack->build != engine::packBuild()) {
        return file.string() + " is from another build: run make again";
    }
    return {};
}

// The old game is destroyed before the host it runs on is reset. The trace is kept while frames
// count from 0 again, so frame numbers in it can repeat. The marks are set before the launch,
// which leaves the new game's first events awaitable.
void Player::restart() {
    subject_.reset();
    host_.reset();
    steps_ = 0;
    touchedAt_.reset();
    markInput();
    subject_ = launcher_(host_, options_.seed);
    host_.pump();  // the first pack arrives before the first step
}

void Player::press(Point point) {
    markInput();
    touchedAt_ = frame();
    stage().pointer().press(kFinger, finger_ = point);
}

void Player::move(Point point) {
    markInput();
    stage().pointer().move(kFinger, finger_ = point);
}

// Starts from the last finger position and steps before each move, so the last move lands exactly
// on the target: halfway through the steps the finger is halfway there. With 0 frames it jumps
// without a step.
void Player::slide(Point to, int frames) {
    const Point from = finger_;
    const int steps = frames * engine::kStepsPerFrame;
    for (int i = 1; i <= steps; ++i) {
        step();
        stage().pointer().move(kFinger, from + (to - from) * (float(i) / steps));
    }
    if (steps == 0) stage().pointer().move(kFinger, to);
    finger_ = to;
}

void Player::release() {
    markInput();
    stage().pointer().release(kFinger, finger_);
}

void Player::tap(Point point) {
    drag(point, point, 0);
}

void Player::drag(Point from, Point to, int frames) {
    press(from);
    slide(to, frames);
    // Releases directly, not through release(), which would move the marks and hide what was
    // traced since the press.
    stage().pointer().release(kFinger, finger_);
}

void Player::back() {
    markInput();
    touchedAt_ = frame();
    stage().backKey();
}

void Player::setActive(bool active) {
    markInput();
    stage().setActive(active);
}

void Player::answer(bool yes) {
    if (!host_.asking()) throw Failure("no question is open");
    markInput();
    host_.answer(yes);
    // Pumps without a step, so the frame number stays as it was.
    stage().shield([this] { host_.pump(); });
}

}  // namespace play
