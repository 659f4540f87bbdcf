#pragma once

#include <optional>

#include "engine/node.h"

namespace engine {

class Clip;

// A name that play asks of a pack: a clip, a picture, a child of a clip (an instance name or path)
// or a frame of a timeline. Only what must be there is told, not what code looks for and may lack.
struct Asked {
    enum class Kind : uint8_t { clip, picture, child, childClip, frame };

    Kind kind;
    const Pack* pack = nullptr;    // whose clip or picture it is; none for the others
    const Timeline* of = nullptr;  // the clip asked for a child or frame
    std::string_view name;         // what was asked; a path for a child, empty for a numbered frame
    int frame = 1;                 // the frame that the clip is on, or the frame asked for
};

// Hears every name asked during play, while set. Tests use it to hold a module's checks at load to
// all that it asks; unset, it costs one test a lookup.
inline std::function<void(const Asked&)> askedWatcher;

// While one is in scope, asking is not heard: for what code makes ready long before it is used,
// and tells again when it is.
inline int unheard = 0;
struct Unheard {
    Unheard() { ++unheard; }
    ~Unheard() { --unheard; }
    Unheard(const Unheard&) = delete;
};

inline void tellAsked(const Asked& asked) {
    if (askedWatcher && !unheard) askedWatcher(asked);
}

// A frame by its number or its label.
class Frame {
public:
    Frame(int number) : number_(number) {}
    Frame(std::convertible_to<std::string_view> auto const& label) : label_(label) {}
    // Whichever frame ends the timeline. Every clip has one, so asking it is not told.
    static Frame last() {
        Frame frame(0);
        frame.last_ = true;
        return frame;
    }

    // It is an error if the timeline has no such frame.
    int in(const Timeline& timeline) const;
    bool operator==(const Frame&) const = default;

private:
    int number_ = 0;
    bool last_ = false;
    std::string label_;
};

// A frame by its number or its label, or none: as cheap to write in a row as a number.
struct FrameOn {
    FrameOn() = default;
    FrameOn(int number) : number(number) {}
    FrameOn(const char* label) : label(label) {}
    // Whichever frame ends the timeline.
    static FrameOn last() {
        FrameOn on;
        on.isLast = true;
        return on;
    }
    int number = 0;               // none if 0 and there is no label
    const char* label = nullptr;  // by its text, which outlives the row
    bool isLast = false;

    // The number of that frame in the timeline; it is an error if the label is not there.
    int in(const Timeline& timeline) const {
        if (isLast) return Frame::last().in(timeline);
        return label ? Frame(label).in(timeline) : number;
    }
    std::optional<Frame> frame() const {
        if (isLast) return Frame::last();
        if (label) return Frame(label);
        return number ? std::optional<Frame>(number) : std::nullopt;
    }
};

// The frames that code sends the clips on a path to, from the first: none leaves a clip where it
// starts. Two and no more, so that a row costs nothing more for it; no path sends a third.
struct SentTo {
    FrameOn first, second;

    FrameOn operator[](size_t clip) const {
        return clip == 0 ? first : clip == 1 ? second : FrameOn();
    }
};

// A pack, and the stage on which its contents come to life.
struct Assets {
    Stage& stage;
    const Pack& pack;

    // It is an error to ask for what the pack lacks.
    const Timeline& timeline(std::string_view name) const;
    const Picture& picture(std::string_view name) const;
    // The clip shown under that instance name or path inside the timeline, as `Node::clip` finds
    // it in a clip of that timeline just built on that frame. Each clip on the path is on the
    // frame it starts on, or on the one that `sentTo` gives it, from the first clip on.
    const Timeline& timeline(const Timeline& outer, std::string_view child, int frame = 1,
                             const SentTo& sentTo = {}) const;
    // The same for any child, as `Node::child` finds it: a clip, a picture or a group.
    const Layer& layer(const Timeline& outer, std::string_view child, int frame = 1,
                       const SentTo& sentTo = {}) const;
};

struct Family;

// What code will ask of the pack by name during play: a clip, or the clip that it shows under an
// instance name or path, and frames or labels of that.
struct Need {
    std::string clip;
    // None for the clip itself; else a path, "bubbleV.hint", as code walks it: each name on the
    // timeline of what comes before it, in its groups but not inside the clips that it shows.
    std::string child;
    std::vector<Frame> frames;  // of the child clip, or of the clip itself
    using On = FrameOn;
    // The frame of `clip` that shows the child: "drinkWater", for the pose that it shows there.
    On on = 1;
    bool anyChild = false;  // the child may be a group or a picture, not a clip
    bool picture = false;   // `clip` names a picture instead
    // For a family that code takes apart by name: no layer of `clip`, nor of any clip inside it
    // on any frame, that the family does not allow.
    const Family* family = nullptr;
    // For a path through clips, the frame or label that code sends each of them to, from the
    // first, before it asks it for the next name: "bubbleV.hint.left" with {none, "Mouse_One"}
    // has the hint on its "Mouse_One". A clip given none is on the frame that it starts on.
    SentTo sentTo;
};

// Looks for all of it at once, so that a pack that lacks any of it fails as it loads, not in play.
// Throws as asking for the first missing one would, or with the first layer that a family
// forbids.
void lookFor(const Assets& assets, const std::vector<Need>& needs);

// A node with a timeline. It plays from its creation, on the stage or off it.
class Clip : public Node {
public:
    Clip(Assets assets, std::string_view symbol);
    Clip(Assets assets, const Timeline& timeline);

    Assets assets() const { return assets_; }
    const std::string& symbol() const { return timeline_.name; }
    const Timeline& timeline() const { return timeline_; }
    Clip* asClip() override { return this; }
    // A new clip from the same pack, on top of this one's children.
    Clip& addClip(std::string_view symbol, Point position = {});

    int currentFrame() const { return frame_; }
    int totalFrames() const { return timeline_.frames; }
    std::string_view currentLabel() const;
    bool isPlaying() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // A jump builds the frame and runs its actions before it returns, unless it is already shown.
    void gotoAndPlay(const Frame& frame) { jump(frame.in(timeline_), true, false); }
    void gotoAndStop(const Frame& frame) { jump(frame.in(timeline_), false, false); }
    // Plays from that frame and runs its actions, even if it is already shown.
    void restart(const Frame& frame) { jump(frame.in(timeline_), true, true); }

    // Runs whenever this clip enters that frame; for frame 1, also now if the clip is there.
    void at(const Frame& frame, Action action);
    // Runs whenever a clip of that symbol, anywhere inside this one, enters that frame. It serves
    // for clips that timelines build and take away, and falls silent for one that is taken out.
    void at(std::string_view symbol, const Frame& frame, std::function<void(Clip&)> action);

    // Lets the joints that both clips have glide from the other's pose, so that a swap does not
    // jerk.
    void easeFrom(const Clip& other);

private:
    friend class Stage;

    // The life of one layer in this clip.
    struct LiveLayer {
        const Layer* layer;
        bool built = false;
        Ref<Node> node;
        const Showing* showing = nullptr;
        std::vector<LiveLayer> inner;
    };
    struct FrameAction {
        const Timeline* of;  // null for this clip itself
        int frame;
        std::function<void(Clip&)> run;
    };

    static std::vector<LiveLayer> liveLayers(const std::vector<Layer>& layers);
    static void collectJoints(const std::vector<LiveLayer>& lives, std::vector<Node*>& joints);

    void advance();
    void jump(int frame, bool play, bool again);
    void enter(int frame);
    void runActions();
    void update(std::vector<LiveLayer>& lives, Node& group);
    void build(LiveLayer& live, const Showing* showing, Node& group, size_t index);
    void show(LiveLayer& live, const Showing* showing);

    Assets assets_;
    const Timeline& timeline_;
    std::vector<LiveLayer> layers_;
    std::vector<FrameAction> actions_;
    int frame_ = 1;
    bool playing_ = true;
    bool actionsDue_ = false;
};

// Stops every clip in that tree on the frame it shows.
void stopAll(Node& tree);

}  // namespace engine
