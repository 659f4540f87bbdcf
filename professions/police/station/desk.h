#pragma once

#include "kit/character_holder.h"
#include "kit/wait.h"
#include "professions/police/police_root.h"

namespace police {

// Vinka at her desk: the telephone, the glass, the bell and her report, her knocking, and the
// hints.
class Desk {
public:
    Desk(Screen& screen, const Outfit& outfit);

    // Starts the action of that tap area, if it is one.
    void onDown(const kit::PointerEvent& event);
    // Closes the bubble if it suggests just that.
    void hintFollowed(std::string_view hint);
    void tick(bool thiefIsWaiting);
    // Her last laugh. It goes on silently after `done`.
    void laugh(Action done);

    // What it asks of the pack on that screen.
    static std::vector<kit::Need> names(const std::string& screen);

private:
    enum class Phone { onHook = 1, ringing, lifted };

    static kit::Roles<Desk> roles();
    static kit::Roles<Desk> phoneRoles();
    void startAction(std::string_view area, std::string_view pose);
    void actionDone();
    void showHintBubble(bool thiefIsWaiting);

    void takePose(std::string_view symbol);
    void stopExtraSounds();
    bool isTalking() const;
    Phone phone() const { return static_cast<Phone>(screen_.clip("phone").currentFrame()); }
    void setPhone(Phone state) { screen_.clip("phone").gotoAndStop(frameOf(state)); }
    static int frameOf(Phone state) { return static_cast<int>(state); }

    Screen& screen_;
    CharacterHolder baby_;
    Wait idle_{80, true};
    Wait firstHint_{100, true};
    Wait nextHint_{150};
    std::string currentDimand_;
    Action laughed_;
    int loopCntV_ = 0;   // passes of an action
    int loopCntrV_ = 0;  // passes of the knocking or the laugh
    int rings_ = 0;      // passes of the ringing, which has no end of its own
};

}  // namespace police
