/*
 * Runs the game in a desktop window. The loop in run hands SDL's events to the stage, takes as
 * many steps as the pacer says are due, then draws once, feeds the sound and shows the list.
 * Posted callbacks are pumped before each step, inside the stage's shield, so an error out of them
 * reaches the listener and does not end the loop. Links and questions go to the system, and exit
 * only clears a flag that the loop looks at.
 */
#include "hosts/desktop/desktop_host.h"

#include <iostream>

#include "hosts/native/files.h"
#include "hosts/pacing/pacer.h"

namespace hosts {
namespace {

// The mouse goes through the same pointer calls as the fingers, so it needs an id of its own
// beside theirs.
constexpr int64_t kMouse = -1;

std::filesystem::path userDataFolder() {
    // SDL hands over ownership of this string, and gives null if there is no such folder.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "vinka"), SDL_free);
    return path ? path.get() : "/dev/null";  // below which every read and write fails
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

// SDL gives touches as shares of the window, from 0 to 1, and the stage fills the window: 0.5 is
// the middle of the stage at any window size.
engine::Point pointOf(const SDL_TouchFingerEvent& touch) {
    return {touch.x * engine::kStage.width, touch.y * engine::kStage.height};
}

bool isAnsweredYes(const engine::Question& question, SDL_Window* window) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, question.yes.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, question.no.c_str()}};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 window,
                                 question.title.c_str(),
                                 question.message.c_str(),
                                 2,
                                 buttons};
    // Stays 0 if the box cannot be shown, and only the yes button has the id 1, so a failure
    // counts as no.
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) SDL_Log("Cannot ask: %s", SDL_GetError());
    return chosen == 1;
}

}  // namespace

DesktopHost::DesktopHost(Window& window)
    : NativeHost(shippedPacks(), userDataFolder()), window_(window) {}

void DesktopHost::run(engine::Stage& stage) {
    stage_ = &stage;
    Pacer pacer;
    engine::DrawList list;
    while (running_) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, stage);
        const int steps = pacer.stepsDue(secondsNow());
        if (steps == 0) {
            // Nothing is due yet; the short sleep keeps the loop from taking up a whole processor
            // core.
            SDL_Delay(2);
            continue;
        }
        // A callback or a step may call exit, and then the steps still due are not taken.
        for (int i = 0; i < steps && running_; ++i) {
            stage.shield([this] { pump(); });
            stage.step();
        }
        stage.draw(list);
        // The lead is worked out from the list about to be shown, so this has to come after draw
        // and before show.
        speaker_.feed(pacer.soundLead(window_.renderer().missingTexels(list)),
                      [&stage](std::span<float> out) { stage.mix(out); });
        window_.setCursor(stage.cursor());
        stage.show(list, [this](const engine::DrawList& shown) { window_.show(shown); });
    }
}

void DesktopHost::handle(const SDL_Event& event, engine::Stage& stage) {
    engine::Pointer& pointer = stage.pointer();
    switch (event.type) {
        case SDL_QUIT: return exit();
        case SDL_MOUSEMOTION:
            return pointer.move(kMouse, window_.toStage(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return pointer.press(kMouse, window_.toStage(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return pointer.release(kMouse, window_.toStage(event.button.x, event.button.y));
        case SDL_FINGERDOWN: return pointer.press(event.tfinger.fingerId, pointOf(event.tfinger));
        case SDL_FINGERMOTION: return pointer.move(event.tfinger.fingerId, pointOf(event.tfinger));
        case SDL_FINGERUP: return pointer.release(event.tfinger.fingerId, pointOf(event.tfinger));
        case SDL_KEYDOWN:
            // A held key repeats, but counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) stage.backKey();
            return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true, stage);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false, stage);
            return;
    }
}

void DesktopHost::setActive(bool active, engine::Stage& stage) {
    // Only a change is passed on. The host starts out active, so a first gain of focus does
    // nothing.
    if (std::exchange(active_, active) != active) stage.setActive(active);
}

bool DesktopHost::openLink(const std::string& url, const std::string& /*window*/) {
    trace("link", url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void DesktopHost::ask(const engine::Question& question, std::function<void(bool yes)> answered) {
    // A question asked meanwhile is dropped, and its callback is never called.
    if (std::exchange(asking_, true)) return;  // one dialog at a time
    post([this, question, answered = std::move(answered)] {
        const bool yes = isAnsweredYes(question, window_.handle());
        // Both this and the flag come before the callback, so that the answer may lead straight to
        // another question.
        dropInput();
        asking_ = false;
        answered(yes);
    });
}

// The dialog is modal, but the game's window still gathers the keys and clicks that the child
// aimed at the dialog. Played afterwards, each Escape would ask again.
void DesktopHost::dropInput() {
    SDL_PumpEvents();
    // The pump has just moved waiting system events into SDL's queue, where this can reach them.
    // The range covers keys, mouse and touch, but not quit or window events, so closing the window
    // and changes of focus still arrive.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);
    if (stage_) stage_->pointer().cancel();  // its release may be among them
}

void DesktopHost::trace(std::string_view kind, std::string_view what) {
    if (tracing_) std::cout << kind << ' ' << what << std::endl;
}

void DesktopHost::report(std::string_view error) {
    std::cerr << "vinka: " << error << '\n';
}

}  // namespace hosts
