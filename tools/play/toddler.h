#pragma once

#include <set>
#include <unordered_map>

#include "tools/play/player.h"

namespace play {

// Touches things at random, and is most curious about those it has tried least.
class Toddler {
public:
    // It presses nothing within a node of a forbidden name, and lets no more than `frames` pass.
    Toddler(Player& player, std::set<std::string> forbidden, int frames);

    // What it has tried counts no more: the screens are new again.
    void forget() { tries_.clear(); }
    // Nor within these, until it is told otherwise.
    void holdBack(std::set<std::string> names) { heldBack_ = std::move(names); }

    bool tired() const { return framesLeft() == 0; }
    int framesLeft() const { return static_cast<int>(lastFrame_ - player_.frame()); }
    // A rest ends as soon as this holds, so that play can turn to something else at once.
    void restUntil(std::function<bool()> when) { restless_ = std::move(when); }

    // One gesture with a purpose: a tap, a drag to somewhere, or putting down what is carried.
    void play();
    // A drag from anywhere to anywhere.
    void scribble();
    // A press that is not released.
    void grab();
    void rest(int leastFrames, int mostFrames);

private:
    struct Thing {
        const engine::Node* node;
        size_t key;  // of its names from the stage down, which outlast the node
        engine::Rect area;
        double weight;
    };
    enum class Seek { touchable, anything };

    std::vector<Thing> survey(Seek seek);
    void survey(const engine::Node& node, size_t key, Seek seek, std::vector<Thing>& things);
    Thing takeOne(std::vector<Thing>& things);
    std::optional<engine::Point> somethingToTouch();
    engine::Point somewhereToGo();
    engine::Point pointIn(const engine::Rect& area);
    const engine::Node* allowedTarget(engine::Point point);

    void carryTo(engine::Point place);
    void putDown();
    int frames(int least, int most);
    bool barred(const std::string& name) const {
        return forbidden_.contains(name) || heldBack_.contains(name);
    }
    bool chance(double odds) { return player_.random().fraction() < odds; }

    Player& player_;
    std::set<std::string> forbidden_, heldBack_;
    int64_t lastFrame_;
    std::unordered_map<size_t, int> tries_;
    std::function<bool()> restless_;
};

}  // namespace play
