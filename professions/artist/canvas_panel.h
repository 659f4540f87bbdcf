#pragma once

#include "kit/family.h"
#include "kit/throw_scroller.h"

namespace artist {

// The strip of six canvases that slides up from the bottom of the beach.
class CanvasPanel {
public:
    // A `panned` strip opens part of the way along. It can be dragged only while `enabled` says so.
    CanvasPanel(kit::Screen& screen, bool panned, std::function<bool()> enabled);

    // Its canvases are the buttons canvas1 to canvas6 of the strip.
    static constexpr kit::Family kCanvasNames{"canvas", 6};
    static constexpr int kCanvases = kCanvasNames.count;
    static std::string canvasName(int canvas) { return kCanvasNames.name(canvas); }

    // What it asks of the pack on the screen `symbol`.
    static std::vector<kit::Need> names(const std::string& symbol);

    void open();
    void close(kit::Action closed);
    // Whether this click chooses a canvas. It does not if it ends a swipe.
    bool picks(const kit::PointerEvent& click);

private:
    void build();
    void countMoves(const kit::Node& pressed);

    kit::Screen& screen_;
    bool panned_;
    std::function<bool()> enabled_;
    kit::ThrowScroller scroller_{{}};
    kit::Ref<kit::Node> container_;
    int touchCnt_ = 1;
};

}  // namespace artist
