/*
 * Looks things up in the display tree by recursion: down through the children for names and
 * symbols, up through the parents for visibility, containment and paths. Touch points are found by
 * asking the stage's root what it would hit there, so whatever lies on top counts. Facts come out
 * as text, so that a caller can compare them without knowing what sort of node it has.
 */
#include "tools/play/scene.h"

#include <sstream>

#include "engine/stage.h"

namespace play {

using engine::Clip;
using engine::Node;
using engine::Point;

namespace {

// A match of the whole remaining path adds the node, and the search goes on below it with the same
// path, so a `b` inside a `b` is found too. A match of the first part only shortens the path for
// that subtree: with "a.b", what lies under an `a` is searched for "b".
void collect(Node& node, std::string_view path, bool byClass, std::vector<Node*>& found) {
    const std::string_view first = path.substr(0, path.find('.'));
    if (node.name == first || (byClass && node.asClip() && node.asClip()->symbol() == first)) {
        if (first == path) {
            found.push_back(&node);
        } else {
            path.remove_prefix(first.size() + 1);
        }
    }
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        collect(**child, path, byClass, found);
    }
}

bool isShown(const Node* node) {
    return !node || (node->visible && isShown(node->parent()));
}

// The node's own timeline, or for a mere holder that of the one clip in it.
Clip* timelineOf(Node& node) {
    Clip* own = node.asClip();
    if ((own && own->totalFrames() > 1) || node.children().size() != 1) return own;
    Node& only = *node.children().front();
    return only.asClip() ? only.asClip() : own;
}

std::string number(float value) {
    std::ostringstream text;
    // Two decimals are kept: 1.234 gives "1.23", and -0.001 rounds to -0, hence the sum.
    text << std::round(value * 100) / 100 + 0.f;  // the sum turns -0 into 0
    return text.str();
}

}  // namespace

std::vector<Node*> allNamed(Node& root, std::string_view path) {
    std::vector<Node*> found;
    collect(root, path, false, found);
    if (found.empty()) collect(root, path, true, found);
    return found;
}

Clip* clipOfClass(Node& root, std::string_view symbol) {
    if (root.asClip() && root.asClip()->symbol() == symbol) return root.asClip();
    for (const auto& child : root.children()) {
        if (Clip* clip = clipOfClass(*child, symbol)) return clip;
    }
    return nullptr;
}

bool isWithin(const Node* node, const Node& ancestor) {
    return node && (node == &ancestor || isWithin(node->parent(), ancestor));
}

std::optional<Point> touchPoint(const Node& node) {
    if (!isShown(&node) || (!node.takesInput && !node.childrenTakeInput)) return std::nullopt;
    const engine::Rect area = node.stageBounds().intersected(engine::kStage);
    if (area.empty()) return std::nullopt;

    // Ever finer grids, so that the point found is well inside the shape where that can be.
    for (int cells : {1, 3, 8, 21}) {
        for (int i = 0; i < cells * cells; ++i) {
            const Point point{area.x + area.width * (i % cells + 0.5f) / cells,
                              area.y + area.height * (i / cells + 0.5f) / cells};
            // The shape alone is not enough, as something above may take the touch. The first grid
            // is just the centre of the visible area; all four together try at most 515 points.
            if (node.hitsShape(point) && isWithin(node.stage().root().targetAt(point), node)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::string pathOf(const Node& node) {
    const std::string outer = node.parent() ? pathOf(*node.parent()) : "";
    // An unnamed node adds neither a name nor a dot, so the result still fits `allNamed`, which
    // passes over such nodes.
    return outer + (outer.empty() || node.name.empty() ? "" : ".") + node.name;
}

std::map<std::string, std::string> factsOf(Node& node) {
    const Clip* clip = timelineOf(node);
    return {
        {"x", number(node.x)},
        {"y", number(node.y)},
        {"frame", number(clip ? clip->currentFrame() : 1)},
        {"label", clip ? std::string(clip->currentLabel()) : ""},
        {"hue", number(node.hue())},
        {"visible", number(isShown(&node))},
        {"clip", clip ? clip->symbol() : ""},
        {"playing", number(clip && clip->isPlaying())},
        {"alpha", number(node.alpha)},
        {"scale", number(node.scaleX)},
    };
}

}  // namespace play
