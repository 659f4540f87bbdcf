/*
 * Changes the screens of a profession and looks after the notice and picture file they share. A
 * change runs clearScreen, then builds the next screen, then runs bringIn. The order matters: the
 * old sounds stop before the new screen's constructor can start its own.
 */
#include "kit/profession_root.h"

#include "engine/graphics.h"
#include "kit/circle_transition.h"
#include "kit/level_up_panel.h"

namespace kit {

ProfessionRoot::ProfessionRoot(shell::Shell& shell, engine::Assets assets,
                               shell::Profession profession)
    : ModuleRoot(shell, assets), profession_(profession) {
    std::vector<Need> needs = levelUpNeeds(profession);
    needs.push_back({"SavedNotice"});
    need(needs);
}

engine::Owned<Node> ProfessionRoot::clearScreen(const Change& change) {
    engine::Owned<Node> outgoing;
    // The snapshot has to come before removeChildren, while there is still something to picture.
    // The first screen has no predecessor, so it gets none even when the entry is a circle.
    if (screen_ && change.entry == Change::Entry::circle)
        outgoing = engine::make<engine::Snapshot>(*this);
    // The notice goes too: the flash that would have taken it away has ended with the screen.
    removeChildren();

    shell::SoundController& sounds = soundController();
    if (change.stop != Change::Stop::nothing) sounds.stopAllSoundEffects();
    if (change.stop == Change::Stop::everything) {
        sounds.stopAllMusics();
        // A farewell line from the map may still be heard over the first screen.
        if (outgoing) stage().mixer().stopAll();
    }
    checkSound();
    if (change.music != SoundId{}) sounds.playMusic(change.music);
    return outgoing;
}

void ProfessionRoot::bringIn(engine::Owned<Screen> incoming, engine::Owned<Node> outgoing) {
    // Taken before the moves below hand the screen on.
    screen_ = incoming.get();
    if (outgoing) {
        add<CircleTransition>(std::move(outgoing), std::move(incoming));
    } else {
        add(std::move(incoming), 0);
    }
}

void ProfessionRoot::createSavedToGallery() {
    // A notice still showing is reused, then put back in place and on top.
    if (!savedToGallery_) savedToGallery_ = add<Clip>(assets(), "SavedNotice");
    savedToGallery_->name = "savedToGallery";
    savedToGallery_->moveTo({240, 650});
    savedToGallery_->raise();
}

void ProfessionRoot::saveImage(std::shared_ptr<const engine::Image> picture) {
    engine::Host& host = stage().host();
    // The answer may come later, so the callback shares ownership of the picture and captures the
    // host, not this root.
    host.requestStorage([&host, picture](bool granted) {
        if (granted) host.writeFile("imggg.png", engine::encodePng(*picture));
    });
}

void ProfessionRoot::onBackPressed_Game() {
    if (!shell().levelupDone) soundController().stopAllSoundEffects();
}

}  // namespace kit
