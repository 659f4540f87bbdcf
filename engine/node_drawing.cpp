/*
 * Walks the display tree and appends drawing commands to a list, parents before children. Each
 * node takes a brush from above, combines it with its own pose and paint, and passes the result
 * down. Motion between frames, sways, fading lags and the dip of a pressed button go into a copy
 * of the pose, so drawing never changes what the logic and hit tests see. Masks, crops and blurs
 * are pairs of commands that must stay properly nested around the content.
 */
#include "engine/clip.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr int kLagSteps = 12;
constexpr float kPressedScale = 0.92f;
constexpr float kLeastBlur = 1;
constexpr int kQuietestOpenMouth = 40;

float offsetOf(const Sway& sway, double frames) {
    // Without a period the sway is a steady drift of `amplitude` per frame.
    if (sway.period == 0) return static_cast<float>(sway.amplitude * frames);
    // Only the part of a turn is kept, so the sine stays exact after long running. With period 48
    // and phase 0, frame 12 gives a quarter turn, the full amplitude.
    const auto turn = static_cast<float>(std::fmod(frames / sway.period + sway.phase, 1));
    return sway.amplitude * std::sin(2 * kPi * turn);
}

}  // namespace

// The pose of the logic, plus everything that only the eye sees.
Pose Node::drawnPose() const {
    Pose pose = *this;
    if (animator_ && animator_->isPlaying()) {
        const int frame = animator_->currentFrame();
        for (const Track& track : layer_->tracks) {
            // Adds only the movement since the frame began, so what code did to the pose stands: a
            // track going from 10 to 12 adds 2, whatever the value is now.
            valueOf(pose, track.property) +=
                track.at(frame, stage_.frameFraction()) - track.at(frame, 0);
        }
    }
    // Asks for no animator, so sways continue while the clip is stopped.
    if (layer_) {
        const double frames = static_cast<double>(stage_.steps()) / kStepsPerFrame;
        for (const Sway& sway : layer_->sways)
            valueOf(pose, sway.property) += offsetOf(sway, frames);
    }
    if (lag_ && stage_.steps() < lag_->since + kLagSteps) {
        const float progress = static_cast<float>(stage_.steps() - lag_->since) / kLagSteps;
        // Falls from 1 to 0 over the lag's steps, so the old place and rotation fade out; scale
        // and alpha change at once.
        const float left = 1 - eased(Ease::quadOut, progress);
        pose.x += lag_->offset.x * left;
        pose.y += lag_->offset.y * left;
        pose.rotation += lag_->offset.rotation * left;
    }
    if (isButton && stage_.pointer().pressed() == this) {
        pose.scaleX *= kPressedScale;
        pose.scaleY *= kPressedScale;
    }
    return pose;
}

const Picture* Node::drawnPicture() const {
    if (!picture || !animator_ || layer_->talk.mouths.empty()) return picture;
    const int loudness = stage_.mixer().loudnessOf(layer_->talk.speaker);
    if (loudness < kQuietestOpenMouth) return picture;
    const auto& mouths = layer_->talk.mouths;
    // Spreads 40 to 255 evenly over the mouths. With three, loudness 40 gives 0, 148 gives 1 and
    // 255 gives 2; dividing by 216, not 215, keeps the index below the size.
    const size_t mouth =
        (loudness - kQuietestOpenMouth) * mouths.size() / (256 - kQuietestOpenMouth);
    return &animator_->assets().pack.pictures[mouths[mouth]];
}

void Node::drawOwn(const Brush& brush) const {
    const Picture* shown = drawnPicture();
    if (shown && !(brush.matrix * shown->bounds).intersected(brush.view).empty()) {
        brush.list.emplace_back(draw::Sprite{shown, brush.matrix, brush.paint});
    }
}

void Node::drawContent(const Brush& brush) const {
    const Node* mask = maskChild();
    if (mask) {
        brush.list.emplace_back(draw::BeginMask{});
        // The mask gets a fresh paint, so this node's alpha and colour do not weaken it.
        mask->draw({brush.list, brush.view, brush.matrix});
        brush.list.emplace_back(draw::UseMask{});
    }
    drawOwn(brush);
    for (const auto& child : children_) {
        if (!child->isMask) child->draw(brush);
    }
    if (mask) brush.list.emplace_back(draw::EndMask{});
}

void Node::draw(const Brush& outer) const {
    if (!visible) return;
    const Pose pose = drawnPose();
    if (pose.alpha <= 0) return;

    Brush brush{outer.list, outer.view, outer.matrix * pose.matrix(), outer.paint};
    brush.paint.alpha *= std::min(pose.alpha, 1.f);
    if (tint > 0) brush.paint.color = brush.paint.color * ColorMatrix::tinting(tintColor, tint);
    if (color_) brush.paint.color = brush.paint.color * *color_;

    const Matrix& m = brush.matrix;
    const bool blurred =
        blur.length() >= kLeastBlur && !(m * bounds()).intersected(brush.view).empty();
    // A crop that matches the view exactly would hide nothing more, so its mask is spared.
    const bool cropped = !crop.empty() && m * crop != brush.view;
    if (blurred) brush.list.emplace_back(draw::BeginBlur{});
    if (cropped) {
        brush.list.emplace_back(draw::BeginMask{});
        // Four corners are transformed one by one, so a rotated crop keeps its true shape.
        brush.list.emplace_back(
            draw::Quad{{m * Point{crop.x, crop.y}, m * Point{crop.right(), crop.y},
                        m * Point{crop.right(), crop.bottom()}, m * Point{crop.x, crop.bottom()}}});
        brush.list.emplace_back(draw::UseMask{});
    }
    drawContent(brush);
    // Closed in reverse order: the blur encloses the crop.
    if (cropped) brush.list.emplace_back(draw::EndMask{});
    if (blurred) brush.list.emplace_back(draw::EndBlur{blur});
}

DrawList Node::drawing() const {
    DrawList list;
    // Starts from a default brush, so no ancestor's matrix, paint or visibility counts; if this
    // node is hidden, the list is empty.
    draw({list});
    return list;
}

}  // namespace engine
