/*
 * Works out what a clip's gestures do to one layer at a time. The constructor turns the acts into
 * spans of frames with their moves, looking up named gestures on the way, and then times how the
 * spans come in and go out. offsetOf reduces each span to a Motion for one layer and channel and
 * performs these in order on one curve, so a later span blends from what earlier ones left.
 * choicesOf and settingOf walk the same spans, and there too later moves override earlier ones.
 */
#include "tools/baker/gestures.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kMostFramesIn = 5;
constexpr int kMostFramesOut = 4;
// Counts lookups by name; lists and `also` don't add to it by themselves.
constexpr int kDeepestAlso = 32;

// Sets off gently, passes its goal by about a twentieth, and settles.
float comingIn(float progress) {
    constexpr float kOvershoot = 1.2f;
    // `left` runs from -1 to 0, so the result starts at 0, peaks at about 1.053 near progress 0.74
    // and ends at 1. perform() passes progress beyond 1, hence the clamp.
    const float left = std::pow(std::min(progress, 1.f), 1.5f) - 1;
    return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

float goingOut(float progress) {
    return engine::eased(engine::Ease::sineInOut, progress);
}

// A span cut into a whole number of rounds, each about as long as a period.
class Rounds {
public:
    Rounds(const Span& span, float period) : first_(span.first) {
        // A span of a single frame counts as 1 long, which avoids dividing by 0. Frames 2 to 50
        // are 48 long, so a period of 20 gives 2.4, rounded to 2 rounds of 24 frames.
        const float whole = std::max(1, span.last - span.first);
        count_ = period > 0 ? std::max(1L, std::lround(whole / period)) : 1;
        length_ = whole / count_;
    }

    int count() const { return count_; }
    float doneAt(int frame) const { return (frame - first_) / length_; }
    int frameOf(float done) const { return frameFrom(first_ + done * length_); }
    // The share of its own round that lies before the frame.
    float shareAt(int frame) const {
        // The round's index stops at count_ - 1, so with 2 rounds over frames 2 to 50, frame 50
        // has share 1, the end of the last round, and not 0. The 1e-4 absorbs rounding where two
        // rounds meet.
        const float done = doneAt(frame);
        return std::max(0.f, done - std::min<int>(done + 1e-4f, count_ - 1));
    }

private:
    int first_;
    int count_;
    float length_;
};

// Keyframes of gestures are timed in percent.
float percentOf(const Value& word) {
    const auto share = shareOf(word);
    if (!share) word.fail("times in a gesture are percentages, not " + quote(word.text()));
    return *share * 100;
}

// What a span does with one channel of one layer.
class Motion {
public:
    Motion(const Span& span, const Value& layer, Channel channel)
        : span_(span), rest_(multiplies(channel) ? 1 : 0) {
        for (const Move& move : span.moves) {
            const Value& joint = *move.joint;
            if (!answersTo(layer, joint.key)) continue;
            // A later move with keyframes for this channel replaces the earlier keyframes whole,
            // along with their period and snap.
            if (auto keyframes = Keyframes::of(joint, channel, percentOf)) {
                keyframes_ = std::move(keyframes);
                period_ = move.period;
                snap_ = move.snap;
            }
            if (joint.find("swing") && !joint["swing"]) swing_.reset();
            if (const Value& swing = joint["swing"][nameOf(channel)]) {
                swing_ = Wave::of(swing);
                if (!keyframes_) snap_ = move.snap;
            }
        }
    }

    bool moves() const { return keyframes_ || swing_; }
    const Span& span() const { return span_; }
    int framesIn() const { return snap_ ? 0 : span_.framesIn; }
    int framesOut() const { return snap_ ? 0 : span_.framesOut; }

    // The swing has rounds of its own, from its own period. It is added even to factors, so an
    // amplitude of 0.1 on a resting scale moves between 0.9 and 1.1.
    float at(int frame) const {
        const float pose =
            keyframes_ ? keyframes_->at(100 * Rounds(span_, period_).shareAt(frame)) : rest_;
        return pose + (swing_ ? swing_->after(Rounds(span_, swing_->period).doneAt(frame)) : 0);
    }

    void markCuts(Curve& curve) const {
        if (!keyframes_) return;
        const Rounds rounds(span_, period_);
        // A cycle that ends on the value it began with needs no cut where two rounds meet.
        const bool closed = keyframes_->at(0) == keyframes_->at(100);
        for (int round = 0; round < rounds.count(); ++round) {
            if (round > 0 && !closed) curve.cutAt(rounds.frameOf(round));
            for (const Keyframes::Key& key : keyframes_->keys()) {
                if (!key.ease) curve.cutAt(rounds.frameOf(round + key.time / 100));
            }
        }
    }

private:
    const Span& span_;
    float rest_;
    std::optional<Keyframes> keyframes_;
    std::optional<Wave> swing_;
    float period_ = 0;
    bool snap_ = false;
};

// The motion that starts where this one ends; for choice, one that moves the same thing.
const Motion* successorOf(const Motion& motion, std::span<const Motion> later) {
    const Motion* successor = nullptr;
    // With a gap of 0 both motions share a frame; with 1 the next starts right after. The last
    // such motion that moves wins, or else the first that doesn't.
    for (const Motion& next : later) {
        const int gap = next.span().first - motion.span().last;
        if (gap != 0 && gap != 1) continue;
        if (!successor || next.moves()) successor = &next;
    }
    return successor;
}

// Lays a motion over what earlier ones have made of the curve.
void perform(const Motion& motion, const Motion* successor, Curve& curve) {
    const int first = motion.span().first, last = motion.span().last;
    const float in = motion.framesIn(), out = successor ? 0 : motion.framesOut();
    for (int frame = first; frame <= last; ++frame) {
        float value = motion.at(frame);
        // At `first` the progress is 0, so the curve keeps its earlier value there. With `out` at
        // 4 and `last` at 50, the progress out is 0 at frame 46 and 1 at frame 50.
        if (in > 0) value = std::lerp(curve[frame], value, comingIn((frame - first) / in));
        if (out > 0) value = std::lerp(value, curve[frame], goingOut(1 - (last - frame) / out));
        curve[frame] = value;
    }
    motion.markCuts(curve);
    if (motion.framesOut() == 0 && !successor && last < curve.frames()) curve.cutAt(last + 1);
    if (!successor) return;

    // The last pose waits for the successor to take it over, or relaxes while that comes in.
    const int start = successor->span().first, length = successor->framesIn();
    if (motion.framesOut() == 0 && !successor->moves()) return curve.cutAt(last + 1);
    // A successor that moves blends from curve[frame] when its own turn comes, so the last value
    // is held until it is in. If `length` is 0 the loop has no frames, so the division isn't
    // reached.
    for (int frame = last + 1; frame < start + length; ++frame) {
        const float relaxed = successor->moves() ? 0 : goingOut(1.f * (frame - start) / length);
        curve[frame] = std::lerp(curve[last], curve[frame], relaxed);
    }
}

}  // namespace

Acting::Acting(const Library& library, const FlatClip& clip, const engine::Timeline& timeline)
    : library_(library), clip_(clip), timeline_(timeline) {
    for (const Value& act : clip.acts) addAct(act);
    timeTransitions(clip.settings["loop"]);
}

Curve Acting::offsetOf(const Value& layer, Channel channel) const {
    Curve curve(timeline_.frames, multiplies(channel) ? 1 : 0);
    std::vector<Motion> motions;
    for (const Span& span : spans_) motions.emplace_back(span, layer, channel);
    for (size_t at = 0; at < motions.size(); ++at) {
        const Motion& motion = motions[at];
        if (!motion.moves()) continue;
        perform(motion, successorOf(motion, std::span(motions).subspan(at + 1)), curve);
        // Acts without a span start at frame 2, so frame 1 takes its value from there. This must
        // precede wrap(), which copies frame 1 to the end.
        if (motion.span().first == 2) curve[1] = curve[2];
    }
    curve.wrap();
    return curve;
}

Choices Acting::choicesOf(const Value& layer, std::initializer_list<std::string_view> keys) const {
    Choices choices(timeline_.frames + 1);
    for (const Span& span : spans_) {
        for (const Move& move : span.moves) {
            if (!answersTo(layer, move.joint->key)) continue;
            const Rounds rounds(span, move.period);
            for (const std::string_view key : keys) {
                const Value* written = move.joint->find(key);
                if (!written) continue;
                // Steps come sorted by time, so a later one that is due overwrites an earlier one.
                // Until a round reaches its first step, earlier choices stand.
                for (const Step& step : stepsOf(*written, percentOf)) {
                    for (int frame = span.first; frame <= span.last; ++frame) {
                        const bool due = 100 * rounds.shareAt(frame) + 1e-2f >= step.time;
                        if (due) choices[frame] = step.value;
                    }
                }
            }
        }
        if (span.first == 2 && choices[2]) choices[1] = choices[2];
    }
    return choices;
}

Value Acting::settingOf(const Value& layer, std::string_view key) const {
    Value setting = layer[key];
    for (const Span& span : spans_) {
        for (const Move& move : span.moves) {
            const Value* written = move.joint->find(key);
            if (!written || !answersTo(layer, move.joint->key)) continue;
            // A written value that tests false clears the setting. Otherwise its entries are laid
            // over the old ones key by key, and keys it leaves out are kept.
            if (!*written || !setting) setting = *written;
            for (const Value& entry : written->entries()) setting.set(entry.key, entry);
        }
    }
    return setting;
}

void Acting::addAct(const Value& act) {
    if (act.isList()) {
        for (const Value& item : act.items) addAct(item);
    } else if (act.isMap() && !act.items.empty() && isSpan(act.items[0])) {
        for (const Value& entry : act.items) addSpan(entry);
    } else {
        addSpan(std::min(2, timeline_.frames), timeline_.frames, act);
    }
}

// A joint's name may contain a dash, so known joints are ruled out.
bool Acting::isSpan(const Value& entry) const {
    return entry.key.find('-') != std::string::npos && !clip_.joints.contains(entry.key);
}

void Acting::addSpan(const Value& entry) {
    const size_t dash = entry.key.find('-');
    if (dash == std::string::npos) entry.fail(quote(entry.key) + " is no span of frames");
    const std::string end = entry.key.substr(dash + 1);
    const int first = frameIn(timeline_, entry.makeScalar(entry.key.substr(0, dash)));
    const int last = end.empty() ? timeline_.frames : frameIn(timeline_, entry.makeScalar(end));
    if (last < first) entry.fail(quote(entry.key) + " ends before it starts");
    addSpan(first, last, entry);
}

void Acting::addSpan(int first, int last, const Value& gestures) {
    // Consecutive gestures with the same frames share one span, so their moves are resolved within
    // one Motion and not performed one after the other.
    if (spans_.empty() || spans_.back().first != first || spans_.back().last != last) {
        spans_.push_back({first, last});
    }
    addMoves(gestures, spans_.back().moves, 0);
}

void Acting::addMoves(const Value& gesture, std::vector<Move>& moves, int depth) const {
    if (depth > kDeepestAlso) gesture.fail("this gesture starts from itself");
    if (gesture.isList()) {
        for (const Value& item : gesture.items) addMoves(item, moves, depth);
        return;
    }
    if (gesture.isScalar()) {
        const Definition* named = library_.gestures().find(gesture.text());
        if (!named) gesture.fail("no gesture " + quote(gesture.text()));
        return addMoves(named->body, moves, depth + 1);
    }
    // Moves from `also` go in first, so this gesture's own moves come later and hold.
    for (const Value& entry : gesture.entries()) {
        if (entry.key == "also") addMoves(entry, moves, depth);
    }
    for (const Value& joint : gesture.entries()) {
        if (joint.key == "also" || joint.key == "period" || joint.key == "snap") continue;
        if (!clip_.joints.contains(joint.key)) joint.fail("no joint " + quote(joint.key));
        joint.allowKeys({"at", "x", "y", "rot", "scale", "sx", "sy", "alpha", "ease", "swing",
                         "show", "state", "play", "talk", "sway"});
        // Run for its failure alone: Motion looks up just the channel names it knows, so a
        // misspelt one would pass unnoticed.
        std::ranges::for_each(joint["swing"].entries(), channelOf);
        moves.push_back({&joint, gesture["period"].numberOr(0), gesture["snap"].flag()});
    }
}

void Acting::timeTransitions(const Value& loop) {
    // `in` holds the start and `out` the end; another value sets both through flag(), which isn't
    // asked about these two words.
    const bool holdsFirst = loop.scalar == "in" || (loop.scalar != "out" && loop.flag());
    const bool holdsLast = loop.scalar == "out" || (loop.scalar != "in" && loop.flag());
    for (Span& span : spans_) {
        const int length = span.last - span.first;
        // A length of 12 gives 5 frames in and 4 out; a length of 5 gives 2 and 2. Together they
        // fit into the length, so they don't overlap.
        span.framesIn = std::min(kMostFramesIn, (2 * length + 2) / 5);
        span.framesOut = std::min(kMostFramesOut, (length + 1) / 3);
        if (holdsFirst && span.first <= 2) span.framesIn = 0;
        if (holdsLast && span.last == timeline_.frames) span.framesOut = 0;
    }
}

}  // namespace baker
