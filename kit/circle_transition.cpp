#include "kit/circle_transition.h"

#include "engine/graphics.h"

namespace kit {
namespace {

constexpr float kWidth = 105;    // at scale 1
constexpr float kGrowth = 0.9f;  // of scale, in each frame
constexpr int kFrames = 10;      // until it is over 1000 units wide
constexpr float kSeconds = 1.f * kFrames * engine::kStepsPerFrame / engine::kStepsPerSecond;

}  // namespace

CircleTransition::CircleTransition(engine::Owned<Node> outgoing, engine::Owned<Screen> incoming)
    : Node(incoming->stage()), incoming_(std::move(incoming)) {
    add(std::move(outgoing));
    Node& window = add<Node>(stage());
    window.add<engine::Snapshot>(*incoming_);

    auto& circle = window.add<engine::Shape>(stage());
    circle.isMask = true;
    circle.fillCircle({}, kWidth / 2, {});
    circle.moveTo(engine::kStage.centre());
    circle.tween({.scale = 1 + kGrowth * kFrames}, kSeconds, Ease::linear);

    onFrame([this] {
        if (++frames_ < kFrames) return;
        parent()->add(std::move(incoming_), 0);
        remove();
        // The new screen starts with fresh atlas pages, free of the old one's art.
        stage().host().renderer().dropTextures();
    });
}

}  // namespace kit
