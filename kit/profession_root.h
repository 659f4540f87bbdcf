#pragma once

#include "kit/screen.h"

namespace kit {

// How one screen gives way to the next.
struct Change {
    enum class Entry { circle, atOnce };
    enum class Stop { everything, effects, nothing };

    SoundId music;  // none leaves the music alone
    Entry entry = Entry::circle;
    Stop stop = Stop::everything;
};

template <class Self>
class ProfessionOf;

// The root of a profession. It shows one screen at a time. It is made as a `ProfessionOf`, which
// alone changes screens, to those that its root lists.
class ProfessionRoot : public ModuleRoot {
public:
    shell::Profession profession() const { return profession_; }

    // Whether no strip had panned by itself yet, in this run, when the visit began.
    bool showsAutoPan() const { return showsAutoPan_; }
    // Spares later visits, of any profession, that hint. No screen does.
    void autoScroll() { shell().showAutoScroll = false; }

    void createSavedToGallery();
    void removeSavedGallery() { savedToGallery_.remove(); }
    // Replaces the picture file, if the device allows it.
    void saveImage(std::shared_ptr<const engine::Image> picture);

    void onBackPressed_Game() override;

private:
    template <class Self>
    friend class ProfessionOf;

    ProfessionRoot(shell::Shell& shell, engine::Assets assets, shell::Profession profession);

    // Ends the current screen and builds the next, which runs at once but takes input only when its
    // transition is over. The first screen needs none.
    template <class Next, class... Args>
    Next& changeScreen(const Change& change, Args&&... args) {
        auto outgoing = clearScreen(change);
        auto incoming = engine::make<Next>(std::forward<Args>(args)...);
        Next& next = *incoming;
        bringIn(std::move(incoming), std::move(outgoing));
        return next;
    }

    // Gives the picture that the transition starts from, if there is to be one.
    engine::Owned<Node> clearScreen(const Change& change);
    void bringIn(engine::Owned<Screen> incoming, engine::Owned<Node> outgoing);

    shell::Profession profession_;
    bool showsAutoPan_ = shell().showAutoScroll;
    Ref<Screen> screen_;
    Ref<Clip> savedToGallery_;
};

// The root of a profession that lists its screens as `Self::Screens`: it checks what they ask as
// it is made, and changes to no other, so that a screen left out of the list does not build.
template <class Self>
class ProfessionOf : public ProfessionRoot {
public:
    template <class Next, class... Args>
    Next& changeScreen(const Change& change, Args&&... args) {
        static_assert(Self::Screens::template holds<Next>, "not among the root's Screens");
        return ProfessionRoot::changeScreen<Next>(change, std::forward<Args>(args)...);
    }

protected:
    ProfessionOf(shell::Shell& shell, engine::Assets assets, shell::Profession profession)
        : ProfessionRoot(shell, assets, profession) {
        need(Self::Screens::names());
    }
};

}  // namespace kit
