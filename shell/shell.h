#pragma once

#include <typeindex>

#include "engine/stage.h"
#include "links/url_handler.h"
#include "shell/module.h"
#include "shell/movie_list.h"
#include "shell/photo_album.h"
#include "shell/sound_controller.h"
#include "shell/start_screens.h"

namespace shell {

using engine::kLoadFailure;

// Every pack read so far. Nodes, textures and playing sounds point into these, so the library must
// outlive the stage.
using PackLibrary = std::map<std::string_view, engine::Pack>;

// What the shell asks of its own pack by name, checked as it starts. A test plays the game and
// fails with the rows that this lacks.
const std::vector<engine::Need>& names();

// The one object that lives for the whole run. It shows one content module at a time.
class Shell : public engine::Node, public engine::DeviceListener {
public:
    // `own` holds the start screens.
    Shell(engine::Assets own, PackLibrary& packs, Registry registry);

    // What modules tell each other, and the shell.

    GameState gameState = GameState::preloader;
    Movie moduleToLoad = Movie::menu;
    bool levelupDone = false;  // a level-up panel has shown, so the back key goes to the module
    bool Music_Off = false;
    bool Sound_Off = false;
    bool templateActive = true;    // the application is in the foreground
    bool showAutoScroll = true;    // no dress-up has panned its strip yet in this run
    bool comeToSelection = false;  // a profession has just been finished
    bool showTutorial = true;
    std::optional<Profession> selectedProf;
    PhotoAlbum photos;

    // A module's own state that lasts from one visit to the next: one object of each type.
    template <class State>
    State& memory() {
        auto& state = memories_[typeid(State)];
        if (!state) state = std::make_shared<State>();
        return *static_cast<State*>(state.get());
    }

    links::URLHandler& links() { return links_; }
    SoundController& soundController() { return soundController_; }
    void updateSharedObject();

    void createPreloader();
    void loadWelcome();
    // Tears the current module down and starts `moduleToLoad`: within the call if its pack has been
    // read before, else behind the loading screen.
    void loadGame();
    void loadGame(Movie movie);
    ModuleContract* loadedObject() const { return loadedObject_.get(); }
    // Exits at once, or after asking.
    void closeGame(bool confirmed = false);

    void onBackPressed() override;
    void handleActive() override;
    void handleDeactive() override;
    bool allowsTurn(engine::Orientation from, engine::Orientation to) const override;
    void onError(std::string_view what) override;

    engine::Assets ownAssets() const { return own_; }

private:
    void initSharedObject();
    void removeGame();
    // False if it threw, which is reported.
    bool attempt(const std::function<void()>& step);
    void loadModule();
    void onPackRead(Movie movie, const std::optional<engine::Bytes>& bytes);
    void startModule(const engine::Pack& pack);
    void failLoad();
    void routeBackKey(ModuleContract& module);

    engine::Assets own_;
    PackLibrary& packs_;
    Registry registry_;
    links::URLHandler links_;
    SoundController soundController_;
    std::map<std::type_index, std::shared_ptr<void>> memories_;

    engine::Ref<engine::Clip> startScreen_;  // the splash, then the preloader
    engine::Ref<Loading2> loading2_;
    engine::Ref<ModuleContract> loadedObject_;
    bool loadFailed_ = false;
};

}  // namespace shell
