#include "kit/character_holder.h"

namespace kit {

CharacterHolder::CharacterHolder(Screen& screen, std::string_view place)
    : screen_(screen), place_(screen.child(place)), wings_(engine::make<Node>(screen.stage())) {}

void CharacterHolder::define(const std::vector<Role>& roles) {
    // What a role asks is heard as it is played, not as the screen is made: a role that nothing
    // plays asks nothing.
    const engine::Unheard unheard;
    for (const Role& role : roles) {
        direct(screen_, instance(role.symbol), role);
        if (engine::askedWatcher) heard_.emplace(role.symbol, role);
    }
}

Clip& CharacterHolder::instance(std::string_view symbol) {
    if (const auto made = clips_.find(symbol); made != clips_.end()) return *made->second;
    Clip& clip = wings_->add<Clip>(screen_.assets(), symbol);
    clip.stop();
    clips_.emplace(symbol, &clip);
    return clip;
}

void CharacterHolder::show(std::string_view symbol) {
    if (beforeSwap) beforeSwap();
    const Clip* previous = shown_;
    clear();

    Clip& next = instance(symbol);
    const auto [first, last] = heard_.equal_range(symbol);
    for (auto role = first; role != last; ++role) tellPlayed(next, role->second);
    place_.add(next.detach());
    shown_ = &next;
    next.restart(std::min(2, next.totalFrames()));
    // Frame 2 may have swapped again.
    if (shown_ != &next) return;
    if (afterSwap) afterSwap(next);
    if (previous && previous != &next) next.easeFrom(*previous);
}

Action CharacterHolder::to(std::string symbol) {
    screen_.assets().timeline(symbol);  // a misspelt name fails now, not in the middle of the story
    return [this, symbol] { show(symbol); };
}

void CharacterHolder::clear() {
    if (shown_) wings_->add(std::exchange(shown_, nullptr)->detach());
}

void show(CharacterHolder& holder, std::string_view symbol) {
    holder.show(symbol);
}

}  // namespace kit
