#include "shell/shell.h"

#include "shell/local_store.h"

namespace shell {
namespace {

constexpr float kModuleVolume = 0.5f;

}  // namespace

const std::vector<engine::Need>& names() {
    static const std::vector<engine::Need> rows = [] {
        std::vector<engine::Need> rows;
        for (const auto& screen : {SplashScreen::names, Preloader::names, Loading2::names}) {
            for (engine::Need& row : screen()) rows.push_back(std::move(row));
        }
        return rows;
    }();
    return rows;
}

Shell::Shell(engine::Assets own, PackLibrary& packs, Registry registry)
    : Node(own.stage, "shell"),
      own_(own),
      packs_(packs),
      registry_(std::move(registry)),
      links_(own.stage.host()),
      soundController_(own) {
    // A pack that lacks a start screen's name fails now, not seconds later or when back is pressed.
    engine::lookFor(own_, names());
    startScreen_ = add<SplashScreen>(*this, own_);
    if (engine::Analytics* analytics = stage().host().analytics()) {
        analytics->screenView(links::settings().trackerId(), links::kProductKey);
    }
    stage().setDeviceListener(this);
    stage().host().keepAwake();  // no host sends an activation for the launch itself
    initSharedObject();
    // The start screens outlast both downloads on a slow network: start and Play then lead on at
    // once.
    for (const Movie next : {Movie::menu, Movie::selection}) {
        stage().host().prefetch(std::string(entryOf(next).pack) + ".pack");
    }
}

void Shell::initSharedObject() {
    if (const auto tutorial = store::readTutorial(stage().host())) {
        showTutorial = *tutorial;
        updateSharedObject();
    }
}

void Shell::updateSharedObject() {
    store::write(stage().host(), showTutorial, photos);
}

void Shell::createPreloader() {
    startScreen_.remove();
    startScreen_ = add<Preloader>(*this, own_);
}

void Shell::loadWelcome() {
    loadGame(Movie::menu);
}

void Shell::loadGame(Movie movie) {
    moduleToLoad = movie;
    loadGame();
}

void Shell::loadGame() {
    if (!loading2_) loading2_ = add<Loading2>(own_);
    startScreen_.remove();
    removeGame();
    gameState = entryOf(moduleToLoad).state;
    loadModule();
}

// Each step is tried by itself: one that throws must not keep the module, or its sounds, alive.
void Shell::removeGame() {
    if (ModuleContract* module = loadedObject()) {
        attempt([module] { module->removeListeners(); });
        attempt([module] { module->clearGraphics(); });
        if (!attempt([module] { module->stopAllSounds(); })) stage().mixer().stopAll();
        module->remove();
    }
    stage().host().renderer().dropTextures();
}

bool Shell::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        stage().host().report(error.what());
    } catch (...) {
        stage().host().report("unknown error");
    }
    return false;
}

void Shell::loadModule() {
    loadFailed_ = false;
    const MovieEntry& entry = entryOf(moduleToLoad);
    if (!registry_.contains(moduleToLoad)) return failLoad();
    if (const auto read = packs_.find(entry.pack); read != packs_.end()) {
        return startModule(read->second);
    }
    stage().host().fetch(std::string(entry.pack) + ".pack",
                         [self = engine::Ref(*this), movie = moduleToLoad](auto bytes) {
                             if (self) self->onPackRead(movie, bytes);
                         });
}

void Shell::onPackRead(Movie movie, const std::optional<engine::Bytes>& bytes) {
    if (movie != moduleToLoad || loadedObject() || loadFailed_) return;
    const std::string_view name = entryOf(movie).pack;
    auto pack = bytes ? engine::Pack::open(*bytes, name) : std::nullopt;
    if (!pack) return failLoad();
    startModule(packs_.emplace(name, std::move(*pack)).first->second);
}

void Shell::failLoad() {
    loadFailed_ = true;
    stage().host().report(kLoadFailure);
}

void Shell::startModule(const engine::Pack& pack) {
    const std::string_view name = entryOf(moduleToLoad).name;
    stage().host().trace("module", name);
    try {
        loadedObject_ = add(registry_.at(moduleToLoad)(*this, {stage(), pack}));
        loadedObject_->Main();
    } catch (const std::exception& error) {
        // The code names what the art lacks: this visit ends, as if the pack could not be read.
        stage().host().report(error.what());
        removeGame();
        return failLoad();
    }
    ModuleContract& module = *loadedObject_;
    loading2_.remove();
    module.setPortal(links::storeCodeOf(links::settings().edition));
    stage().mixer().setGlobalVolume(kModuleVolume);
    module.TRANSITION_IS_PLAYING = false;
}

// Whatever threw during play ends as a module that cannot be loaded: the loading screen stays, and
// back leads to the menu, or out if the menu itself or the start screens failed. If that state is
// what fails, nothing is left to show.
void Shell::onError(std::string_view what) {
    stage().host().report(what);
    if (loadFailed_ && !loadedObject_) return stage().host().fail(kLoadFailure);
    startScreen_.remove();
    removeGame();
    if (!loading2_) loading2_ = add<Loading2>(own_);
    failLoad();
}

void Shell::onBackPressed() {
    if (loadFailed_) {
        moduleToLoad == Movie::menu ? closeGame() : loadGame(Movie::menu);
    } else if (loading2_) {
        loading2_->flashMessage();
    } else if (gameState == GameState::preloader) {
        closeGame();
    } else if (loadedObject_ && !loadedObject_->TRANSITION_IS_PLAYING) {
        routeBackKey(*loadedObject_);
    }
}

void Shell::routeBackKey(ModuleContract& module) {
    switch (gameState) {
        case GameState::selection:
        case GameState::gallery: return loadGame(Movie::menu);
        case GameState::game:
        case GameState::policeStory:
            return levelupDone ? module.onBackPressed_Game() : loadGame(Movie::selection);
        default: return module.onBackPressed_Game();
    }
}

void Shell::closeGame(bool confirmed) {
    if (confirmed) return stage().host().exit();
    stage().host().ask({"Do you really want to exit?", "Yes or no?", "YES!", "NO!"},
                       [self = engine::Ref(*this)](bool yes) {
                           if (self && yes) self->closeGame(true);
                       });
}

void Shell::handleActive() {
    templateActive = true;
    stage().host().keepAwake();
    soundController_.setSoundVolume(100);
    soundController_.setMusicVolume(100);
    if (loadedObject_) loadedObject_->handleActive();
}

void Shell::handleDeactive() {
    templateActive = false;
    soundController_.setSoundVolume(0);
    soundController_.setMusicVolume(0);
    if (loadedObject_) loadedObject_->handleDeactive();
}

// A wide stage stays on its side. This one is tall, so nothing is ever refused.
bool Shell::allowsTurn(engine::Orientation from, engine::Orientation to) const {
    const auto onItsSide = [](engine::Orientation orientation) {
        return orientation == engine::Orientation::rotatedLeft ||
               orientation == engine::Orientation::rotatedRight;
    };
    return engine::kStage.width <= engine::kStage.height || !onItsSide(from) || onItsSide(to);
}

}  // namespace shell
