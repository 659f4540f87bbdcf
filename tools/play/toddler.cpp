/*
 * Plays by chance: it lists the named nodes on the stage, draws one by weight, and presses,
 * carries or taps at a point in its area. Places to press are checked against the forbidden names
 * first. All chance comes from the player's own random source, so the order of the draws is part
 * of the behaviour. Lengths of gestures and rests are cut to the frames left.
 */
#include "tools/play/toddler.h"

#include "tools/play/scene.h"

namespace play {

using engine::kStage;
using engine::Node;
using engine::Point;

namespace {

constexpr int kThingsTried = 10;
constexpr int kPointsTried = 6;
constexpr double kButtonAppeal = 4;

}  // namespace

Toddler::Toddler(Player& player, std::set<std::string> forbidden, int frames)
    : player_(player), forbidden_(std::move(forbidden)), lastFrame_(player.frame() + frames) {}

void Toddler::play() {
    if (chance(0.015)) return rest(30, 200);  // some scenes go on only when left alone

    if (player_.stage().pointer().attached()) {
        putDown();
    } else if (const auto point = somethingToTouch()) {
        player_.press(*point);
        // Something now hangs on the pointer, so carrying it is worth more tries than a drag from
        // a thing that stayed put. If it still hangs there after the release, the next `play` puts
        // it down.
        const bool lifted = player_.stage().pointer().attached();
        if (chance(lifted ? 0.5 : 0.2)) carryTo(somewhereToGo());
        player_.release();
    }
    rest(1, 6);
}

void Toddler::putDown() {
    const Point place = somewhereToGo();
    carryTo(place);
    // The place was chosen without regard to what lies on top of it, hence the test before the
    // tap.
    if (allowedTarget(place)) player_.tap(place);
}

void Toddler::carryTo(Point place) {
    player_.slide(place, frames(1, 4));
    if (!chance(0.25)) return;
    // One time in four it moves off by 12 and 6 and comes back, so the place is entered again.
    player_.slide(place + Point{12, 6}, frames(1, 8));
    player_.slide(place, frames(1, 8));
}

void Toddler::scribble() {
    // Only the start is tested; the end may lie anywhere from (-40, -40) to (520, 840).
    const Point from = pointIn(kStage), to = pointIn({-40, -40, 560, 880});
    if (allowedTarget(from)) player_.drag(from, to, frames(0, 8));
    rest(0, 2);
}

void Toddler::grab() {
    if (const auto point = somethingToTouch()) player_.press(*point);
    // Apart, as the order of a call's arguments is the compiler's.
    const Point to = pointIn(kStage);
    player_.slide(to, frames(0, 3));
}

void Toddler::rest(int leastFrames, int mostFrames) {
    const int length = frames(leastFrames, mostFrames);
    // Waits frame by frame, so that the condition is asked before each one. Without a condition
    // the full length passes.
    for (int frame = 0; frame < length && !(restless_ && restless_()); ++frame) player_.wait(1);
}

int Toddler::frames(int least, int most) {
    return std::min(player_.random().range(least, most), framesLeft());
}

std::optional<Point> Toddler::somethingToTouch() {
    std::vector<Thing> things = survey(Seek::touchable);
    for (int i = 0; i < kThingsTried && !things.empty(); ++i) {
        const Thing thing = takeOne(things);
        ++tries_[thing.key];  // also in vain, or what lies covered would draw all the attention
        for (int j = 0; j < kPointsTried; ++j) {
            const Point point = pointIn(thing.area);
            // A forbidden target is null, which is within nothing, so such a point fails here as
            // well.
            if (thing.node->hitsShape(point) && isWithin(allowedTarget(point), *thing.node)) {
                return point;
            }
        }
    }
    const Point anywhere = pointIn(kStage);
    return allowedTarget(anywhere) ? std::optional(anywhere) : std::nullopt;
}

// Places to drop things are often unseen, and take no input themselves.
Point Toddler::somewhereToGo() {
    std::vector<Thing> things = survey(Seek::anything);
    if (things.empty() || chance(0.1)) return pointIn(kStage);
    const engine::Rect area = takeOne(things).area;
    return chance(0.5) ? area.centre() : pointIn(area);
}

std::vector<Toddler::Thing> Toddler::survey(Seek seek) {
    std::vector<Thing> things;
    survey(player_.stage().root(), 0, seek, things);
    return things;
}

void Toddler::survey(const Node& node, size_t key, Seek seek, std::vector<Thing>& things) {
    const bool touching = seek == Seek::touchable;
    if (barred(node.name) || node.isMask || (touching && !node.visible)) return;
    if (&node == player_.stage().pointer().attached()) return;

    // Unnamed nodes pass the key on unchanged. Siblings of the same name share a key, and with it
    // their count of tries.
    if (!node.name.empty()) key = key * 31 + std::hash<std::string>()(node.name);
    if (!node.name.empty() && (!touching || node.takesInput)) {
        const engine::Rect area = node.stageBounds().intersected(kStage);
        // An untried button weighs 4 and other things 1; after three tries the button is down to 4
        // / (1 + 3) = 1.
        const double weight =
            touching ? (node.isButton ? kButtonAppeal : 1) / (1 + tries_[key]) : 1;
        if (!area.empty()) things.push_back({&node, key, area, weight});
    }
    // When looking for places to drop things, an unnamed holder is searched even if its children
    // take no input.
    if (!node.childrenTakeInput && (touching || !node.name.empty())) return;
    for (const auto& child : node.children()) survey(*child, key, seek, things);
}

Toddler::Thing Toddler::takeOne(std::vector<Thing>& things) {
    double total = 0;
    for (const Thing& thing : things) total += thing.weight;
    // Needs at least one thing. With weights 4, 1, 1 and a fraction of 0.75 the lot is 4.5: the
    // first leaves 0.5, the second takes it below 0 and is chosen. The last thing is taken without
    // a test, whatever rounding leaves over.
    double lot = player_.random().fraction() * total;
    auto chosen = things.begin();
    while (chosen + 1 != things.end() && (lot -= chosen->weight) > 0) ++chosen;
    const Thing thing = *chosen;
    things.erase(chosen);
    return thing;
}

Point Toddler::pointIn(const engine::Rect& area) {
    engine::Random& random = player_.random();
    // Braces fix the order of the two draws: x, then y.
    return {area.x + area.width * float(random.fraction()),
            area.y + area.height * float(random.fraction())};
}

// What a press there would reach, the stage itself if nothing else; null if that is forbidden.
const Node* Toddler::allowedTarget(Point point) {
    Node& root = player_.stage().root();
    const Node* target = root.targetAt(point);
    // The parents count too, as the target may be an unnamed part of something forbidden.
    for (const Node* node = target; node; node = node->parent()) {
        if (barred(node->name)) return nullptr;
    }
    return target ? target : &root;
}

}  // namespace play
