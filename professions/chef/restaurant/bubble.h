#pragma once

#include "kit/screen.h"
#include "kit/wait.h"

namespace chef {

// A figure's wish, and the bubble that shows it five frames after it falls due. An open bubble
// keeps its old picture until it has been closed.
class Bubble {
public:
    explicit Bubble(kit::Clip& clip) : clip_(clip) {}

    void wish(std::string label) {
        wish_ = std::move(label);
        due_.on = true;
    }
    bool wishesDish() const { return wish_.starts_with("foodItem"); }

    // Once a frame. True when it is time to open.
    bool tick() { return clip_.currentFrame() == 1 && !wish_.empty() && due_.tickOnce(); }
    void open() {
        clip_.clip("hint").gotoAndStop(wish_);
        clip_.gotoAndPlay(2);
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
    kit::Clip& clip_;
    std::string wish_;
    kit::Wait due_{5};
};

}  // namespace chef
