#pragma once

#include "kit/screen.h"
#include "kit/wait.h"

namespace chef {

// A figure's wish, and the bubble that shows it five frames after it falls due. An open bubble
// keeps its old picture until it has been closed.
class Bubble {
public:
    explicit Bubble(kit::Clip& clip) : clip_(clip) {}

    // What opening asks of the pack: those bubbles of the screen from their frame 2, and each of
    // the wishes that their hint may show.
    static std::vector<kit::Need> names(const std::string& screen,
                                        std::initializer_list<const char*> bubbles,
                                        std::vector<engine::Frame> wishes) {
        std::vector<kit::Need> rows;
        for (const char* bubble : bubbles) {
            rows.push_back({screen, bubble, {kOpening}});
            rows.push_back({screen, std::string(bubble) + "." + kHint, wishes});
        }
        return rows;
    }

    void wish(std::string label) {
        wish_ = std::move(label);
        due_.on = true;
    }
    bool wishesDish() const { return wish_.starts_with("foodItem"); }

    // Once a frame. True when it is time to open.
    bool tick() { return clip_.currentFrame() == 1 && !wish_.empty() && due_.tickOnce(); }
    void open() {
        clip_.clip(kHint).gotoAndStop(wish_);
        clip_.gotoAndPlay(kOpening);
        due_.on = false;
    }
    void close() { clip_.gotoAndStop(1); }
    void reopen() {
        close();
        due_.on = true;
    }
    void holdBack() { due_.on = false; }
    // The wish stays, to be shown again if the bubble is reopened.
    void dismiss() {
        close();
        holdBack();
    }
    void fulfil() {
        dismiss();
        wish_.clear();
    }
    void setVisible(bool visible) { clip_.visible = visible; }

private:
    static constexpr int kOpening = 2;
    static constexpr char kHint[] = "hint";

    kit::Clip& clip_;
    std::string wish_;
    kit::Wait due_{5};
};

}  // namespace chef
