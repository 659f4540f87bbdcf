#include "engine/clip.h"

#include <stdexcept>

#include "engine/stage.h"

namespace engine {
namespace {

// A joint that starts further off than this is meant to be elsewhere.
constexpr float kLongestLag = 45;

const Showing* showingAt(const Layer& layer, int frame) {
    const Showing* current = nullptr;
    for (const Showing& showing : layer.showings) {
        if (showing.frame <= frame) current = &showing;
    }
    return current;
}

// What `Node::find` would come to in a built clip, found in its timeline: the same child first.
struct Finder {
    const Pack& pack;
    std::string_view name;

    const Timeline* shownBy(const Layer& layer) const {
        for (const Showing& showing : layer.showings) {
            if (showing.kind == Showing::Kind::clip) return &pack.clips[showing.index];
        }
        return nullptr;
    }
    const Layer* onTimeline(const std::vector<Layer>& layers) const {
        for (const Layer& layer : layers) {
            if (layer.name == name) return &layer;
        }
        for (const Layer& layer : layers) {
            const Layer* found = shownBy(layer) ? nullptr : onTimeline(layer.layers);
            if (found) return found;
        }
        return nullptr;
    }
    const Layer* inClips(const std::vector<Layer>& layers) const {
        for (const Layer& layer : layers) {
            const Timeline* shown = shownBy(layer);
            if (const Layer* found = shown ? in(shown->layers) : inClips(layer.layers))
                return found;
        }
        return nullptr;
    }
    const Layer* in(const std::vector<Layer>& layers) const {
        const Layer* found = onTimeline(layers);
        return found ? found : inClips(layers);
    }
};

int clipIndex(const Showing* showing) {
    return showing && showing->kind == Showing::Kind::clip ? showing->index : -1;
}

}  // namespace

const Timeline& Assets::timeline(std::string_view name) const {
    if (const Timeline* found = pack.clip(name)) return *found;
    throw std::logic_error("no clip named " + std::string(name));
}

const Picture& Assets::picture(std::string_view name) const {
    if (const Picture* found = pack.picture(name)) return *found;
    throw std::logic_error("no picture named " + std::string(name));
}

const Timeline& Assets::timeline(const Timeline& outer, std::string_view child) const {
    const Finder finder{pack, child};
    const Layer* found = finder.in(outer.layers);
    if (const Timeline* shown = found ? finder.shownBy(*found) : nullptr) return *shown;
    throw std::logic_error(outer.name + " shows no clip named " + std::string(child));
}

int Frame::in(const Timeline& timeline) const {
    if (number_ >= 1 && number_ <= timeline.frames) return number_;
    for (const Label& label : timeline.labels) {
        if (label.name == label_) return label.frame;
    }
    throw std::logic_error(timeline.name + " has no frame " +
                           (label_.empty() ? std::to_string(number_) : label_));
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
    const Timeline& watched = assets_.timeline(symbol);
    actions_.push_back({&watched, frame.in(watched), std::move(action)});
}

void Clip::advance() {
    if (playing_) enter(frame_ % timeline_.frames + 1);
}

void Clip::jump(int frame, bool play, bool again) {
    playing_ = play;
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
    if (!std::exchange(actionsDue_, false)) return;
    const auto& stops = timeline_.stops;
    if (std::find(stops.begin(), stops.end(), frame_) != stops.end()) playing_ = false;

    // Gathered first: an action may jump, add actions, or take this clip away from its watchers.
    std::vector<std::function<void(Clip&)>> due;
    for (Node* node = this; node; node = node->parent()) {
        const Clip* owner = node->asClip();
        if (!owner) continue;
        for (const FrameAction& action : owner->actions_) {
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

void Clip::update(std::vector<LiveLayer>& lives, Node& group) {
    const Node* below = nullptr;
    for (LiveLayer& live : lives) {
        const Layer& layer = *live.layer;
        const bool exists = layer.from <= frame_ && frame_ <= layer.to;
        const Showing* showing = showingAt(layer, frame_);
        if (live.built && (!exists || clipIndex(showing) != clipIndex(live.showing))) {
            if (live.node && live.node->animator_ == this) live.node->remove();
            live = {&layer};
        }
        if (exists && !live.built) build(live, showing, group, below ? below->index() + 1 : 0);

        // Code may have removed the child, or taken it for itself.
        Node* node = live.node.get();
        if (!node || node->animator_ != this) continue;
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
        const Pose before = std::exchange(*twin, nullptr)->drawnPose();
        joint->lag_.reset();
        const Pose now = joint->drawnPose();
        const Pose offset{before.x - now.x, before.y - now.y,
                          std::remainder(before.rotation - now.rotation, 360.f)};
        if (std::hypot(offset.x, offset.y) <= kLongestLag) joint->lag_ = {offset, stage().steps()};
    }
}

void stopAll(Node& tree) {
    tree.visit([](Node& node) {
        if (Clip* clip = node.asClip()) clip->stop();
    });
}

}  // namespace engine
