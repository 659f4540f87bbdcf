#pragma once

#include <map>

#include "kit/module_root.h"
#include "kit/role.h"

namespace kit {

// Shows one character clip at a time in a named place on a screen. Each clip is made once and
// reused.
class CharacterHolder {
public:
    // Where a screen holds her, unless it names another place.
    static constexpr char kPlace[] = "vinkaMC";

    explicit CharacterHolder(Screen& screen, std::string_view place = kPlace);
    // What a holder asks of its screen's clip as it is made, as a row of `childrenOf`.
    static Child asked(std::string place = kPlace) { return {std::move(place), {}, 1, true}; }

    // Before each swap, and after it with the clip that then shows (to dress it).
    Action beforeSwap;
    std::function<void(Clip&)> afterSwap;

    // A clip with nothing to do on its frames needs no role.
    void define(const std::vector<Role>& roles);
    // A table written as data, with its actions on `self` and its `Next`s shown here.
    template <class Self>
    void define(const Roles<Self>& roles, Self& self) {
        define(played(roles, self, this));
    }

    // Plays that clip from its frame 2, even if it is already showing.
    void show(std::string_view symbol);
    // An action that does so, for the last column of a role.
    Action to(std::string symbol);
    void clear();

    Node& place() const { return place_; }
    // Null while the holder is empty.
    Clip* clip() const { return shown_; }
    bool shows(std::string_view symbol) const { return shown_ && shown_->symbol() == symbol; }

private:
    Clip& instance(std::string_view symbol);

    Screen& screen_;
    Node& place_;
    engine::Owned<Node> wings_;  // where the others wait, off the stage
    std::map<std::string, Clip*, std::less<>> clips_;
    // Each clip's roles, whose asking is told as it is shown; kept only while asking is heard.
    std::multimap<std::string, Role, std::less<>> heard_;
    Clip* shown_ = nullptr;
};

}  // namespace kit
