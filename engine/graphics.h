#pragma once

#include "engine/clip.h"

// Nodes whose picture is made at run time.
namespace engine {

// Shows an image, one unit to the pixel, from its top left corner.
class Bitmap : public Node {
public:
    Bitmap(Stage& stage, std::shared_ptr<const Image> image);

    const Image& image() const { return *image_; }

private:
    void drawOwn(const Brush& brush) const override;

    std::shared_ptr<const Image> image_;
};

// How a node looked on the stage at one moment. It needs no GPU, and can be neither moved nor
// faded.
class Snapshot : public Node {
public:
    explicit Snapshot(const Node& subject);

private:
    void drawOwn(const Brush& brush) const override;

    DrawList drawing_;
};

// Patches of colour, and lines with round ends.
class Shape : public Node {
public:
    using Node::Node;

    void fillRect(Rect rect, Color color);
    void fillCircle(Point centre, float radius, Color color);

    void lineStyle(float thickness, Color color);
    void movePen(Point point) { pen_ = point; }
    void lineTo(Point point);

    void clear() { quads_.clear(); }
    void copyFrom(const Shape& other) { quads_ = other.quads_; }
    bool empty() const { return quads_.empty(); }

private:
    void drawOwn(const Brush& brush) const override;
    Rect ownBounds() const override;
    bool hitsOwn(Point local) const override;

    std::vector<draw::Quad> quads_;
    Point pen_;
    float thickness_ = 1;
    Color lineColor_;
};

// A number centred on the origin, set in the pack's pictures "digit0" to "digit9".
class Number : public Node {
public:
    explicit Number(Assets assets) : Node(assets.stage), assets_(assets) {}

    // The pictures it sets its digits in.
    static std::vector<Need> names();

    unsigned value() const { return value_; }
    void show(unsigned value);

private:
    Assets assets_;
    unsigned value_ = 0;
};

}  // namespace engine
