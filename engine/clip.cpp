/*
 * Brings timelines to life and looks up what they hold by name. A Clip keeps live layers beside
 * the constant layers of its pack; entering a frame makes its child nodes match, through update(),
 * build() and show(), and marks the frame's actions as due. A jump runs them at once, while
 * advance() leaves them for a later runActions(). Assets and Finder read the same data without
 * building a node, which lets lookFor() check names beforehand. Clips point into the pack's data,
 * so the pack must outlive them.
 */
#include "engine/clip.h"

#include <algorithm>
#include <stdexcept>

#include "engine/family.h"
#include "engine/stage.h"

namespace engine {
namespace {

// A joint that starts further off than this is meant to be elsewhere.
constexpr float kLongestLag = 45;

// Counts on showings being in order of frame, as the last match wins: with showings at 1 and 10,
// frame 7 gives the first. Null before the first one starts.
const Showing* showingAt(const Layer& layer, int frame) {
    const Showing* current = nullptr;
    for (const Showing& showing : layer.showings) {
        if (showing.frame <= frame) current = &showing;
    }
    return current;
}

// What `Node::find` comes to by a path that names each clip on its way, found in the timeline: the
// same child first, and a clip inside on the frame that it is sent to. A name is looked for on the
// timeline of what comes before it, in its groups but not inside the clips that those show, so
// that a namesake deeper down does not answer for a child that is missing.
class Finder {
public:
    // A layer, on the frame of the clip whose timeline it is on.
    struct Found {
        const Layer* layer = nullptr;
        int frame = 1;
    };

    const Pack& pack;
    const SentTo& sentTo;

    // `clips` counts the clips that the path has gone through.
    Found find(const std::vector<Layer>& layers, int frame, std::string_view path,
               size_t clips = 0) const {
        // For "bubbleV.hint.left" sent to {none, "Mouse_One"}, bubbleV is found and its clip taken
        // on its start frame; hint is then looked up there with `clips` at 1, so left is sought on
        // the frame "Mouse_One" of hint.
        const size_t dot = path.find('.');
        const Found found = onTimeline(layers, frame, path.substr(0, dot));
        if (!found.layer || dot == path.npos) return found;
        const std::string_view rest = path.substr(dot + 1);
        const Timeline* shown = shownBy(found);
        // A group has no timeline of its own, so the search goes on in its layers on the same
        // frame, and it uses up no entry of sentTo.
        if (!shown) return find(found.layer->layers, found.frame, rest, clips);
        const std::optional<Frame> sent = sentTo[clips].frame();
        return find(shown->layers, sent ? sent->in(*shown) : startOf(found), rest, clips + 1);
    }

    const Timeline* shownBy(Found found) const {
        const Showing* showing = showingAt(*found.layer, found.frame);
        if (!showing || showing->kind != Showing::Kind::clip) return nullptr;
        return &pack.clips[showing->index];
    }

private:
    static bool exists(const Layer& layer, int frame) {
        return layer.from <= frame && frame <= layer.to;
    }
    // The frame that a shown clip is on once built.
    static int startOf(Found found) {
        // Needs a layer for which shownBy() gave a clip, as the showing is not tested for null
        // here.
        const int start = showingAt(*found.layer, found.frame)->startFrame;
        return start > 0 ? start : 1;
    }

    Found onTimeline(const std::vector<Layer>& layers, int frame, std::string_view name) const {
        for (const Layer& layer : layers) {
            if (exists(layer, frame) && layer.name == name) return {&layer, frame};
        }
        // Groups come second, so that a direct child wins over a namesake in a group, even one on
        // an earlier layer.
        for (const Layer& layer : layers) {
            if (!exists(layer, frame) || shownBy({&layer, frame})) continue;
            if (const Found found = onTimeline(layer.layers, frame, name); found.layer)
                return found;
        }
        return {};
    }
};

// The first layer in those layers, and in every clip that they show on any frame, whose name
// the family does not allow. `seen` holds a mark for each clip of the pack already looked in.
const Layer* outsider(const Pack& pack, const std::vector<Layer>& layers, const Need& need,
                      std::vector<bool>& seen) {
    for (const Layer& layer : layers) {
        if (!need.family->allows(layer.name)) return &layer;
        if (const Layer* found = outsider(pack, layer.layers, need, seen)) return found;
        for (const Showing& showing : layer.showings) {
            if (showing.kind != Showing::Kind::clip) continue;
            if (seen[showing.index]) continue;
            // Marked before going in, so clips that show one another cannot recurse without end.
            seen[showing.index] = true;
            if (const Layer* found = outsider(pack, pack.clips[showing.index].layers, need, seen))
                return found;
        }
    }
    return nullptr;
}

int clipIndex(const Showing* showing) {
    return showing && showing->kind == Showing::Kind::clip ? showing->index : -1;
}

}  // namespace

const Timeline& Assets::timeline(std::string_view name) const {
    tellAsked({Asked::Kind::clip, &pack, nullptr, name});
    if (const Timeline* found = pack.clip(name)) return *found;
    throw std::logic_error("no clip named " + std::string(name));
}

const Picture& Assets::picture(std::string_view name) const {
    tellAsked({Asked::Kind::picture, &pack, nullptr, name});
    if (const Picture* found = pack.picture(name)) return *found;
    throw std::logic_error("no picture named " + std::string(name));
}

const Timeline& Assets::timeline(const Timeline& outer, std::string_view child, int frame,
                                 const SentTo& sentTo) const {
    const Finder finder{pack, sentTo};
    const Finder::Found found = finder.find(outer.layers, frame, child);
    if (const Timeline* shown = found.layer ? finder.shownBy(found) : nullptr) return *shown;
    throw std::logic_error(outer.name + " shows no clip named " + std::string(child) +
                           " on frame " + std::to_string(frame));
}

const Layer& Assets::layer(const Timeline& outer, std::string_view child, int frame,
                           const SentTo& sentTo) const {
    if (const Finder::Found found = Finder{pack, sentTo}.find(outer.layers, frame, child);
        found.layer)
        return *found.layer;
    throw std::logic_error(outer.name + " has no child named " + std::string(child) + " on frame " +
                           std::to_string(frame));
}

int Frame::in(const Timeline& timeline) const {
    if (last_) return timeline.frames;
    tellAsked({Asked::Kind::frame, nullptr, &timeline, label_, number_});
    // A label leaves number_ at 0, which is in no timeline, so it goes on to the search below.
    if (number_ >= 1 && number_ <= timeline.frames) return number_;
    for (const Label& label : timeline.labels) {
        if (label.name == label_) return label.frame;
    }
    throw std::logic_error(timeline.name + " has no frame " +
                           (label_.empty() ? std::to_string(number_) : label_));
}

void lookFor(const Assets& assets, const std::vector<Need>& needs) {
    for (const Need& need : needs) {
        if (need.picture) {
            assets.picture(need.clip);
            continue;
        }
        const Timeline& clip = assets.timeline(need.clip);
        if (need.family) {
            std::vector<bool> seen(assets.pack.clips.size());
            // The subtraction gives the clip's index only because the reference points into
            // pack.clips. Marking it spares a second search when a clip inside shows it again.
            seen[&clip - assets.pack.clips.data()] = true;
            if (const Layer* layer = outsider(assets.pack, clip.layers, need, seen))
                throw std::logic_error(need.clip + " has a layer " + layer->name +
                                       " that is none of the names that its code serves");
            continue;
        }
        const int on = need.on.in(clip);
        if (need.anyChild) {
            assets.layer(clip, need.child, on, need.sentTo);
            continue;
        }
        const Timeline& shown =
            need.child.empty() ? clip : assets.timeline(clip, need.child, on, need.sentTo);
        for (const Frame& frame : need.frames) frame.in(shown);
    }
}

Clip::Clip(Assets assets, std::string_view symbol) : Clip(assets, assets.timeline(symbol)) {}

Clip::Clip(Assets assets, const Timeline& timeline)
    : Node(assets.stage),
      assets_(assets),
      timeline_(timeline),
      layers_(liveLayers(timeline.layers)) {
    isButton = timeline.button;
    childrenTakeInput = !timeline.button;
    if (timeline.frames > 1) stage().clips_.push_back(this);
    enter(1);
    // No action can have been added to this clip yet, so what counts here is a stop on frame 1;
    // at() makes up for an action on frame 1 that comes later.
    runActions();
}

Clip& Clip::addClip(std::string_view symbol, Point position) {
    Clip& added = add<Clip>(assets_, symbol);
    added.moveTo(position);
    return added;
}

std::string_view Clip::currentLabel() const {
    std::string_view current;
    for (const Label& label : timeline_.labels) {
        if (label.frame <= frame_) current = label.name;
    }
    return current;
}

void Clip::at(const Frame& frame, Action action) {
    const int number = frame.in(timeline_);
    actions_.push_back({nullptr, number, [action](Clip&) { action(); }});
    if (number == 1 && frame_ == 1) action();
}

void Clip::at(std::string_view symbol, const Frame& frame, std::function<void(Clip&)> action) {
    // The frame is resolved on the watched timeline, not on this clip's, and a wrong symbol or
    // frame throws here.
    const Timeline& watched = assets_.timeline(symbol);
    actions_.push_back({&watched, frame.in(watched), std::move(action)});
}

void Clip::advance() {
    // Wraps to the start: of 5 frames, 4 gives 4 % 5 + 1 = 5, and 5 gives 5 % 5 + 1 = 1.
    if (playing_) enter(frame_ % timeline_.frames + 1);
}

void Clip::jump(int frame, bool play, bool again) {
    playing_ = play;
    // playing_ is set before this test, so gotoAndStop() on the frame already shown still stops
    // the clip, though no action runs.
    if (frame == frame_ && !again) return;
    enter(frame);
    runActions();
}

void Clip::enter(int frame) {
    frame_ = frame;
    actionsDue_ = true;
    update(layers_, *this);
}

void Clip::runActions() {
    // Cleared before anything runs, so an action that jumps raises it afresh and has the new
    // frame's actions run inside that jump, while a second call for the same entry does nothing.
    if (!std::exchange(actionsDue_, false)) return;
    const auto& stops = timeline_.stops;
    // Stops apply before actions, so an action that calls play() on a stop frame has the last
    // word.
    if (std::find(stops.begin(), stops.end(), frame_) != stops.end()) playing_ = false;

    // Gathered first: an action may jump, add actions, or take this clip away from its watchers.
    std::vector<std::function<void(Clip&)>> due;
    for (Node* node = this; node; node = node->parent()) {
        const Clip* owner = node->asClip();
        if (!owner) continue;
        for (const FrameAction& action : owner->actions_) {
            // This clip's own actions carry a null `of`; those of a clip around it count only if
            // they watch this timeline.
            if (action.frame == frame_ && action.of == (owner == this ? nullptr : &timeline_)) {
                due.push_back(action.run);
            }
        }
    }
    for (const auto& run : due) {
        if (alive()) run(*this);
    }
}

std::vector<Clip::LiveLayer> Clip::liveLayers(const std::vector<Layer>& layers) {
    std::vector<LiveLayer> lives;
    lives.reserve(layers.size());
    for (const Layer& layer : layers) lives.push_back({&layer});
    return lives;
}

// Walks the layers in order. `below` is the last node still in this group, and a new node goes in
// just above it, or at 0 if there is none, even when code has moved or removed children.
void Clip::update(std::vector<LiveLayer>& lives, Node& group) {
    const Node* below = nullptr;
    for (LiveLayer& live : lives) {
        const Layer& layer = *live.layer;
        const bool exists = layer.from <= frame_ && frame_ <= layer.to;
        const Showing* showing = showingAt(layer, frame_);
        // A node lasts while its layer exists and shows the same clip; a change from one picture
        // to another keeps it. When one clip gives way to another, the new node is built in the
        // same pass.
        if (live.built && (!exists || clipIndex(showing) != clipIndex(live.showing))) {
            if (live.node && live.node->animator_ == this) live.node->remove();
            live = {&layer};
        }
        // `built` stays true after code removes the child, so it does not come back on the next
        // frame, only once the layer has ended or changed its clip.
        if (exists && !live.built) build(live, showing, group, below ? below->index() + 1 : 0);

        // Code may have removed the child, or taken it for itself.
        Node* node = live.node.get();
        if (!node || node->animator_ != this) continue;
        // Tracked properties are written anew on each entry, over whatever code set; this loop
        // leaves the others alone.
        for (const Track& track : layer.tracks)
            valueOf(*node, track.property) = track.at(frame_, 0);
        if (showing != live.showing) show(live, showing);
        update(live.inner, *node);
        if (node->parent() == &group) below = node;
    }
}

void Clip::build(LiveLayer& live, const Showing* showing, Node& group, size_t index) {
    const Layer& layer = *live.layer;
    const int clip = clipIndex(showing);
    Node& node = clip < 0 ? group.add(make<Node>(stage()), index)
                          : group.add(make<Clip>(assets_, assets_.pack.clips[clip]), index);
    static_cast<Pose&>(node) = layer.pose;
    node.name = layer.name;
    node.box = layer.box;
    node.crop = layer.crop;
    node.isMask = layer.mask;
    node.visible = !layer.hidden;
    // The Clip constructor may have set this from its timeline, and either source makes a button.
    // childrenTakeInput below depends on the result.
    node.isButton = node.isButton || layer.button;
    node.takesInput = !layer.inert;
    node.childrenTakeInput = !(node.isButton || layer.solid || layer.inert);
    node.setHue(layer.hue);
    node.layer_ = &layer;
    node.animator_ = this;

    live.built = true;
    live.node = node;
    live.inner = liveLayers(layer.layers);
}

void Clip::show(LiveLayer& live, const Showing* showing) {
    live.showing = showing;
    if (Clip* clip = live.node->asClip()) {
        // `showing` cannot be null here: update() drops a clip's node once its layer stops showing
        // that clip. A startFrame of 0 leaves the clip running where it is.
        if (showing->startFrame > 0) clip->jump(showing->startFrame, showing->plays, false);
    } else {
        const bool isPicture = showing && showing->kind == Showing::Kind::picture;
        live.node->picture = isPicture ? &assets_.pack.pictures[showing->index] : nullptr;
    }
}

void Clip::collectJoints(const std::vector<LiveLayer>& lives, std::vector<Node*>& joints) {
    for (const LiveLayer& live : lives) {
        if (live.node && !live.layer->joint.empty()) joints.push_back(live.node.get());
        collectJoints(live.inner, joints);
    }
}

void Clip::easeFrom(const Clip& other) {
    std::vector<Node*> mine, theirs;
    collectJoints(layers_, mine);
    collectJoints(other.layers_, theirs);
    for (Node* joint : mine) {
        const auto twin = std::find_if(theirs.begin(), theirs.end(), [&](const Node* node) {
            return node && node->layer_->joint == joint->layer_->joint;
        });
        if (twin == theirs.end()) continue;
        // Taking the twin out of the list lets it serve once, so joints that share a name pair up
        // in order.
        const Pose before = std::exchange(*twin, nullptr)->drawnPose();
        joint->lag_.reset();
        const Pose now = joint->drawnPose();
        // The remainder picks the short way round: from 350 to 10 degrees, the difference of 340
        // becomes -20.
        const Pose offset{before.x - now.x, before.y - now.y,
                          std::remainder(before.rotation - now.rotation, 360.f)};
        // An offset of (27, 36) is 45 long and still glides; (30, 40) is 50, and the joint gets no
        // lag.
        if (std::hypot(offset.x, offset.y) <= kLongestLag) joint->lag_ = {offset, stage().steps()};
    }
}

void stopAll(Node& tree) {
    tree.visit([](Node& node) {
        if (Clip* clip = node.asClip()) clip->stop();
    });
}

}  // namespace engine
