#pragma once

#include "kit/no_repeat_bag.h"
#include "kit/screen.h"
#include "kit/wait.h"

namespace doctor {

// What Vinka would like to do next at one of her places, shown in a bubble.
class WishBubble {
public:
    // `laterWishes` join in once she has wished for all the others.
    WishBubble(kit::Clip& bubble, int frames, std::vector<std::string> wishes,
               const std::vector<std::string>& laterWishes = {})
        : bubble_(bubble), wait_{frames, true}, wishes_(joined(wishes, laterWishes)) {
        wishes_.startWith(std::move(wishes));
    }

    // What showing those wishes asks of the screen that shows the bubble under that name.
    // The hint is asked once the bubble shows, and again once it can be acted on.
    static std::vector<kit::Need> names(const std::string& screen, const std::string& bubble,
                                        const std::vector<std::string>& wishes) {
        std::vector<kit::Need> rows = kit::childrenOf(screen, {{bubble, {kShown}}});
        for (const engine::FrameOn& on : {engine::FrameOn(kShown), engine::FrameOn(kCanAct)}) {
            rows.push_back({.clip = screen,
                            .child = bubble + "." + kHint,
                            .frames = {wishes.begin(), wishes.end()},
                            .sentTo = {on}});
        }
        return rows;
    }

    // Once a frame while she is there. Gives a new wish when one is due, for the caller to show.
    std::optional<std::string> tick() {
        if (!wait_.tick()) return std::nullopt;
        return wishes_.draw(bubble_.stage().random());
    }

    void show(const std::string& picture) {
        bubble_.gotoAndPlay(kShown);
        bubble_.clip(kHint).gotoAndStop(picture);
    }

    // Takes the bubble away; the next one comes after a full wait.
    void dismiss() {
        bubble_.gotoAndStop(1);
        wait_.restart();
    }

    bool asksToMove() const {
        return bubble_.currentLabel() == kCanAct &&
               bubble_.clip(kHint).currentLabel().starts_with("goto");
    }

private:
    static constexpr int kShown = 2;  // it pops up from there
    static constexpr char kCanAct[] = "canAct";
    static constexpr char kHint[] = "hint";

    static std::vector<std::string> joined(std::vector<std::string> all,
                                           const std::vector<std::string>& more) {
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    kit::Clip& bubble_;
    kit::Wait wait_;
    kit::NoRepeatBag<std::string> wishes_;
};

}  // namespace doctor
