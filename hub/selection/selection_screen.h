#pragma once

#include "hub/selection/mother_dialogue.h"
#include "kit/throw_scroller.h"

namespace selection {

// The town that the child drags up and down to choose a profession.
class KXSelectionScreen : public kit::Screen {
public:
    static constexpr char kSymbol[] = "KXSelectionScreen";

    explicit KXSelectionScreen(kit::ModuleRoot& root);

    static std::vector<kit::Need> names();

private:
    void handleEnter();
    void openTheDoor();
    void addVinkaF();
    void onTweenFinishVinka();
    void greetingDone();
    void showTutorial();
    // The hand points at `suggestion`, if there is one.
    void openMap(const Place* suggestion);

    void mapMoved();
    void mapReleased();
    void handleClick(const kit::PointerEvent& event);
    void choose(const Place& place);

    Guide guide_{*this};
    MotherDialogue dialogue_;
    kit::ThrowScroller scroller_;
    kit::Wait opening_{.frames = 10, .on = true};
    kit::Ref<Node> tutorial_;

    bool canPick_ = false;  // the map may be dragged
    bool canClk_ = false;   // with these two as well, a place may be chosen
    bool takeClk_ = false;
    bool everDragged_ = false;
    bool laughsAtRelease_ = false;
    int touchCnt_ = 0;  // moves, by which a drag is told from a tap
    std::string lastClicked_;
};

}  // namespace selection
