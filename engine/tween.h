#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "engine/ease.h"
#include "engine/handle.h"
#include "engine/pack.h"

namespace engine {

using Action = std::function<void()>;

// Where a tween takes its node. What is not given stays as it is.
struct Goal {
    std::optional<float> x, y, rotation, scale, scaleX, scaleY, alpha, blurX, blurY, tint;
};

// A thing let go at speed: it slows down by itself and comes to rest between two limits.
struct Throw {
    float velocity = 0;  // units a second
    float min = 0;
    float max = 0;
    float resistance = 300;  // the velocity that it takes one second to lose
    float minDuration = 0.01f;
    float maxDuration = 10;
    float overshootTolerance = 0.01f;  // seconds that it may run on after it would meet a limit
};

class Tween {
public:
    Tween& delayed(float seconds);
    Tween& then(Action done);

private:
    friend class Tweens;

    struct Move {
        float* value;
        float to;
        float from = 0;
    };

    Ref<Node> target_;
    std::vector<Move> moves_;
    Ease ease_ = Ease::linear;
    int steps_ = 1;
    int elapsed_ = 0;        // negative while it waits out a delay
    float restsWithin_ = 0;  // a throw is over once every move is nearer its end than this
    bool started_ = false;
    bool over_ = false;
    Action done_;
};

// Every running tween. A newer one takes a property over from an older one as it starts; a tween
// that has lost all its properties ends without completing.
class Tweens {
public:
    Tween& start(Node& target, const Goal& goal, float seconds, Ease ease);
    Tween& start(Node& target, Property property, const Throw& thrown);

    // For one node, or for all. Dropped tweens stay where they are and do not complete; finished
    // ones jump to their goal and do.
    void drop(const Node* target = nullptr);
    void finish(const Node* target = nullptr);
    bool moves(const Node& target) const;

    void step();

private:
    Tween& add(Node& target, std::vector<Tween::Move> moves, float seconds, Ease ease);
    void begin(Tween& tween);
    void advance(Tween& tween, int elapsed);
    // Visits the running tweens of `target`, but none that the visit itself starts.
    void forEach(const Node* target, const std::function<void(Tween&)>& visit);

    std::list<Tween> tweens_;
};

}  // namespace engine
