#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/handle.h"
#include "engine/renderer.h"
#include "engine/tween.h"

namespace engine {

class Clip;
class Stage;

struct PointerEvent {
    Node& target;    // the deepest named thing under the pointer
    Point position;  // on the stage

    const std::string& name() const;
    // Whether the target has that name. A name that code compares the target with is one that it
    // asks of the pack, and is told as such when it matches.
    bool is(std::string_view name) const;
    // Whether the target, or something around it, has that name, which is asked as `is` asks it.
    bool within(std::string_view name) const;
};

using PointerHandler = std::function<void(const PointerEvent&)>;

// What a drawing pass hands down the tree.
struct Brush {
    DrawList& list;
    Rect view = kStage;  // what lies outside is left out
    Matrix matrix;
    draw::Paint paint;
};

// A thing in the display tree. It owns its children, and its listeners, tweens and timers end when
// it is removed.
class Node : public Pose {
public:
    explicit Node(Stage& stage, std::string name = {});
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    std::string name;
    bool visible = true;
    bool takesInput = true;
    bool childrenTakeInput = true;  // if not, they report this node instead
    bool isButton = false;          // shows the hand cursor, and dips while it is pressed
    bool isMask = false;            // is not drawn; its siblings show only where it is
    const Picture* picture = nullptr;
    Rect box;   // an invisible hit area
    Rect crop;  // unless empty, nothing shows or is hit outside it
    Point blur;
    float tint = 0;  // how much of `tintColor` is mixed in
    Color tintColor{1, 1, 1};

    Stage& stage() const { return stage_; }
    bool alive() const { return *alive_; }
    bool onStage() const;

    // The tree

    Node* parent() const { return parent_; }
    const std::vector<Owned<Node>>& children() const { return children_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        return add(make<T>(std::forward<Args>(args)...));
    }
    // On top, unless an index is given.
    template <class T>
    T& add(Owned<T> child, size_t index = SIZE_MAX) {
        T& added = *child;
        insert(std::move(child), index);
        return added;
    }
    // Takes this node from its parent and keeps it running.
    Owned<Node> detach();
    void remove();
    void removeChildren();
    void raise();
    void lower();
    size_t index() const;

    // The node of that name, wherever it is below this one; "a.b" is a `b` inside `a`. What is on a
    // clip's own timeline is found before what is inside its child clips.
    Node* find(std::string_view path) const;
    Clip* findClip(std::string_view path) const;
    // The same for what the art must have: it is an error if they are not there.
    Node& child(std::string_view path) const;
    Clip& clip(std::string_view path) const;
    // This node and all below it. The visitor may change what lies below the node it is given.
    void visit(const std::function<void(Node&)>& visitor);
    virtual Clip* asClip() { return nullptr; }

    // Place and shape

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(float scale);
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix() * local; }
    Point fromStage(Point point) const { return stageMatrix().inverse() * point; }

    Rect bounds() const;  // about its own origin, hidden children included
    Rect stageBounds() const { return stageMatrix() * bounds(); }
    float width() const { return (matrix() * bounds()).width; }
    float height() const { return (matrix() * bounds()).height; }

    bool hitsShape(Point onStage) const;
    bool hitsBox(Point onStage) const { return stageBounds().contains(onStage); }
    // What a touch at that point of the parent's space would reach in this tree.
    Node* targetAt(Point point) { return pick(point, nullptr, false); }

    // Colour

    void adjustColor(float brightness, float contrast, float saturation, float hue);
    void setHue(float degrees) { adjustColor(0, 0, 0, degrees); }
    float hue() const { return hue_; }

    // Listening. Pointer events bubble up from their target.

    void onPress(PointerHandler handler);
    void onMove(PointerHandler handler);
    void onRelease(PointerHandler handler);
    void onClick(PointerHandler handler);
    // Once in every display frame, on the stage or off it.
    void onFrame(Action handler);
    // Ends all of the above, and this node's timers and drag.
    void stopListening();
    // Lets touches pass through this node and its children, or not.
    void setInert(bool inert) { takesInput = childrenTakeInput = !inert; }

    // Time

    Tween& tween(const Goal& goal, float seconds, Ease ease = Ease::quadOut);
    Tween& glide(Property property, const Throw& thrown);
    void dropTweens();
    void after(float seconds, Action action);
    void every(float seconds, Action action);

    // Drawing

    void draw(const Brush& outer) const;
    // How this node looks now within its parent, whether or not it is on the stage.
    DrawList drawing() const;

protected:
    // What a subclass shows behind its children.
    virtual void drawOwn(const Brush& brush) const;
    virtual Rect ownBounds() const;
    virtual bool hitsOwn(Point local) const;
    // Called as the node is removed, before it is freed.
    virtual void ended() {}

private:
    template <class>
    friend class Ref;
    friend struct Disposer;
    friend struct Lease;
    friend class Clip;
    friend class Pointer;
    friend class Stage;

    enum class Event { press, move, release, click };
    struct Listener {
        Event event;
        PointerHandler handler;
    };

    void insert(Owned<Node> child, size_t index);
    void end();
    Node* findOnTimeline(std::string_view wanted) const;
    static void tellFound(const Node* found, bool clip);
    friend struct PointerEvent;
    Node* findInClips(std::string_view wanted) const;
    const Node* maskChild() const;
    bool admits(Point local) const;
    bool covers(Point inParent) const;
    Node* pick(Point inParent, Node* claimant, bool sealed);
    Pose drawnPose() const;
    const Picture* drawnPicture() const;
    void drawContent(const Brush& brush) const;

    Stage& stage_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Node* parent_ = nullptr;
    std::vector<Owned<Node>> children_;
    std::vector<Listener> listeners_;
    int listening_ = 0;  // counts calls of stopListening, which outdate what the stage holds for it
    std::optional<ColorMatrix> color_;
    float hue_ = 0;

    // Set while a timeline drives this node.
    const Layer* layer_ = nullptr;
    const Clip* animator_ = nullptr;
    // The way back to the pose of the clip that this one replaced; it fades out.
    struct Lag {
        Pose offset;
        int64_t since;
    };
    std::optional<Lag> lag_;
};

}  // namespace engine
