/*
 * Implements the display tree: ownership and removal, lookup by name, geometry, hit testing and
 * listening. A parent owns its children in drawing order, the last on top, and a node that loses
 * its owner is first ended with all below it, then handed to the stage. Lookup and hit testing
 * walk down the tree, while stage coordinates are built by walking up it. Tweens, timers and frame
 * handlers are kept by the stage, and the node only registers them there.
 */
#include "engine/node.h"

#include <stdexcept>

#include "engine/clip.h"
#include "engine/stage.h"

namespace engine {

const std::string& PointerEvent::name() const {
    return target.name;
}

// A mismatch is not told, since code often compares one target with several names in turn.
bool PointerEvent::is(std::string_view name) const {
    if (target.name != name) return false;
    if (askedWatcher) Node::tellFound(&target, false);
    return true;
}

// Starts at the target itself and stops at the innermost match.
bool PointerEvent::within(std::string_view name) const {
    for (const Node* node = &target; node; node = node->parent()) {
        if (node->name != name) continue;
        if (askedWatcher) Node::tellFound(node, false);
        return true;
    }
    return false;
}

void Disposer::operator()(Node* node) const {
    node->parent_ = nullptr;
    node->end();
    node->stage_.bury(node);
}

Node::Node(Stage& stage, std::string name) : name(std::move(name)), stage_(stage) {}

// `alive_` is shared, so whoever holds a copy can still read it once the node is gone.
Node::~Node() {
    *alive_ = false;
}

// The exchange lets this run once per node, however often it is reached. `ended` comes before the
// children are ended, so a subclass still finds them alive there, though its own `alive()` is
// already false.
void Node::end() {
    if (!std::exchange(*alive_, false)) return;
    ended();
    for (const auto& child : children_) child->end();
}

bool Node::onStage() const {
    return parent_ ? parent_->onStage() : this == &stage_.root();
}

// A child given to a node that has ended is ended too, so nothing stays alive below a dead parent.
// An index past the end, such as the default SIZE_MAX, means on top.
void Node::insert(Owned<Node> child, size_t index) {
    child->parent_ = this;
    if (!alive()) child->end();
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
}

// Needs a parent: callers check `parent_` first.
size_t Node::index() const {
    const auto& siblings = parent_->children_;
    const auto isThis = [this](const Owned<Node>& sibling) { return sibling.get() == this; };
    return std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin();
}

// The place must be found while `parent_` is still set. Only nodes driven by the same timeline as
// this one are released; those inside a child clip keep that clip as their animator. `layer_`
// stays, so sways go on.
Owned<Node> Node::detach() {
    if (!parent_) return nullptr;
    const auto place = parent_->children_.begin() + index();
    Owned<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    // The timeline may not live as long as what is taken from it.
    visit([owner = animator_](Node& node) {
        if (node.animator_ == owner) node.animator_ = nullptr;
    });
    return self;
}

// The owner that `detach` returns is dropped here, and that ends the node. Without a parent
// nothing happens.
void Node::remove() {
    detach();
}

void Node::removeChildren() {
    // The list is emptied before the old children end, so code run by their `ended` meets an empty
    // list, not one being destroyed.
    std::exchange(children_, {});
}

void Node::raise() {
    if (!parent_) return;
    const auto place = parent_->children_.begin() + index();
    // Moves this node to the end and keeps the order of the rest: raising A in A B C gives B C A.
    std::rotate(place, place + 1, parent_->children_.end());
}

void Node::lower() {
    if (!parent_) return;
    const auto place = parent_->children_.begin() + index();
    // The mirror of `raise`: lowering C in A B C gives C A B.
    std::rotate(parent_->children_.begin(), place, place + 1);
}

// Direct children win over deeper ones. A clip can be found by its own name, but its inside is not
// searched here.
Node* Node::findOnTimeline(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
    }
    for (const auto& child : children_) {
        if (Node* found = child->asClip() ? nullptr : child->findOnTimeline(wanted)) return found;
    }
    return nullptr;
}

Node* Node::findInClips(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (Node* found = child->asClip() ? child->find(wanted) : child->findInClips(wanted)) {
            return found;
        }
    }
    return nullptr;
}

// Splits at the first dot: "a.b.c" finds `a`, then looks for "b.c" inside it. There is no second
// try: if the first `a` lacks the rest, another `a` is not searched.
Node* Node::find(std::string_view path) const {
    if (const size_t dot = path.find('.'); dot != path.npos) {
        const Node* outer = find(path.substr(0, dot));
        return outer ? outer->find(path.substr(dot + 1)) : nullptr;
    }
    Node* found = findOnTimeline(path);
    return found ? found : findInClips(path);
}

Clip* Node::findClip(std::string_view path) const {
    Node* found = find(path);
    return found ? found->asClip() : nullptr;
}

void Node::tellFound(const Node* found, bool clip) {
    // Told as the clip that built it asks it on the frame it is on, by the path of its layer
    // through the named groups of that clip: that is what a pack can lack. What code made is no
    // name of the pack's.
    if (!found || !found->animator_) return;
    const Clip& builder = *found->animator_;
    std::string path = found->layer_->name;
    // Climbs towards the builder and puts each named group in front: layer "hand" inside group
    // "arm" becomes "arm.hand". Groups that the builder did not make, or whose layer has no name,
    // are left out.
    for (const Node* group = found->parent_; group && group != &builder; group = group->parent_) {
        if (group->animator_ == &builder && !group->layer_->name.empty())
            path = group->layer_->name + "." + path;
    }
    tellAsked({clip ? Asked::Kind::childClip : Asked::Kind::child, nullptr, &builder.timeline(),
               path, builder.currentFrame()});
}

Node& Node::child(std::string_view path) const {
    Node* found = find(path);
    if (askedWatcher) tellFound(found, false);
    if (found) return *found;
    throw std::logic_error("no child named " + std::string(path));
}

Clip& Node::clip(std::string_view path) const {
    Node* found = find(path);
    if (askedWatcher) tellFound(found, true);
    if (!found) throw std::logic_error("no child named " + std::string(path));
    if (Clip* clip = found->asClip()) return *clip;
    throw std::logic_error(std::string(path) + " is not a clip");
}

void Node::visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    // Goes by index and reads the size anew each time, because the visitor may add or remove
    // children, which would invalidate iterators.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(visitor);
}

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

void Node::setScale(float scale) {
    scaleX = scaleY = scale;
}

// The parent's matrix stands on the left, so a point passes through the innermost node first. For
// a detached tree the result is relative to the space around its topmost node.
Matrix Node::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Rect Node::ownBounds() const {
    return picture ? picture->bounds.united(box) : box;
}

Rect Node::bounds() const {
    Rect all = ownBounds();
    for (const auto& child : children_) all = all.united(child->matrix() * child->bounds());
    return crop.empty() ? all : all.intersected(crop);
}

bool Node::hitsOwn(Point local) const {
    return box.contains(local) || (picture && picture->hits(local));
}

// The first mask counts; a node uses no more than one.
const Node* Node::maskChild() const {
    for (const auto& child : children_) {
        if (child->isMask) return child.get();
    }
    return nullptr;
}

bool Node::admits(Point local) const {
    if (!crop.empty() && !crop.contains(local)) return false;
    const Node* mask = maskChild();
    return !mask || mask->covers(local);
}

// Goes by shape alone: whether this node is visible, is a mask or takes input is not asked, so
// `admits` can test a mask with it.
bool Node::covers(Point inParent) const {
    const Point local = matrix().inverse() * inParent;
    const auto shows = [local](const Owned<Node>& child) {
        return child->visible && !child->isMask && child->covers(local);
    };
    return admits(local) &&
           (hitsOwn(local) || std::any_of(children_.begin(), children_.end(), shows));
}

bool Node::hitsShape(Point onStage) const {
    return covers(parent_ ? parent_->fromStage(onStage) : onStage);
}

// `claimant` is who answers for unnamed art here; once `sealed`, it answers for everything below.
Node* Node::pick(Point inParent, Node* claimant, bool sealed) {
    // Both flags must be off to skip the whole branch; with one on, this node or something below
    // may still answer.
    if (!visible || isMask || (!takesInput && !childrenTakeInput)) return nullptr;
    const Point local = matrix().inverse() * inParent;
    if (!admits(local)) return nullptr;

    if (!sealed && !takesInput) {
        // Art of a node that takes no input must not be credited to an ancestor, so the claim is
        // dropped; named or listening nodes below can still make their own.
        claimant = nullptr;
    } else if (!sealed && (!name.empty() || !listeners_.empty())) {
        claimant = this;
    }
    // Backwards, because the last child is drawn on top.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* target = (*child)->pick(local, claimant, sealed || !childrenTakeInput)) {
            return target;
        }
    }
    // Without a claimant, art that is hit yields null, and the caller goes on to the siblings
    // beneath.
    return hitsOwn(local) ? claimant : nullptr;
}

void Node::adjustColor(float brightness, float contrast, float saturation, float hue) {
    hue_ = hue;
    // Each call replaces the last adjustment as a whole, so setting the hue clears brightness,
    // contrast and saturation. With all four at 0 no matrix is kept, and drawing skips the
    // multiplication.
    color_.reset();
    if (brightness != 0 || contrast != 0 || saturation != 0 || hue != 0) {
        color_ = ColorMatrix::adjusting(brightness, contrast, saturation, hue);
    }
}

void Node::onPress(PointerHandler handler) {
    listeners_.push_back({Event::press, std::move(handler)});
}

void Node::onMove(PointerHandler handler) {
    listeners_.push_back({Event::move, std::move(handler)});
}

void Node::onRelease(PointerHandler handler) {
    listeners_.push_back({Event::release, std::move(handler)});
}

void Node::onClick(PointerHandler handler) {
    listeners_.push_back({Event::click, std::move(handler)});
}

void Node::onFrame(Action handler) {
    // Stored with the current count, so a later `stopListening`, which raises it, makes this entry
    // out of date.
    stage_.frameHandlers_.push_back({{*this, listening_}, std::move(handler)});
}

void Node::stopListening() {
    listeners_.clear();
    ++listening_;
}

Tween& Node::tween(const Goal& goal, float seconds, Ease ease) {
    return stage_.tweens().start(*this, goal, seconds, ease);
}

Tween& Node::glide(Property property, const Throw& thrown) {
    return stage_.tweens().start(*this, property, thrown);
}

void Node::dropTweens() {
    stage_.tweens().drop(this);
}

void Node::after(float seconds, Action action) {
    stage_.startTimer(*this, seconds, false, std::move(action));
}

void Node::every(float seconds, Action action) {
    stage_.startTimer(*this, seconds, true, std::move(action));
}

}  // namespace engine
