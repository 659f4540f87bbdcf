/*
 * Turns definitions into timelines, each clip once for each set of arguments it is shown with.
 * show() looks a name up and hands a clip to instance(), which flattens and compiles it; the
 * layers built on the way call back into Clips for what they show. So a clip joins the list only
 * after everything inside it, and an index, once given out, stays good until finish(). The bounds
 * are worked out from these finished timelines, by recursion through nested layers and clips.
 */
#include "tools/baker/clips.h"

#include <algorithm>

#include "tools/baker/layers.h"

namespace baker {
namespace {

using engine::Rect;
using engine::Showing;
using engine::Timeline;

constexpr int kDeepestNesting = 32;

// Adds the clip's name to an Error, whose own line may lie in a gesture or template far away.
struct ClipError : Error {
    ClipError(const Error& error, const std::string& name, const Mark& mark)
        : Error(error.what() + ("\n" + mark.text() + ": while baking " + quote(name))) {}
};

// Tried out rather than looked up: a clip that cannot be flattened without arguments is a
// template. Other errors pass through to the caller.
bool isTemplate(const Library& library, const Definition& clip) {
    try {
        flatten(library, clip, {});
        return false;
    } catch (const MissingArgument&) {
        return true;
    }
}

// Everything but the layers.
Timeline outlineOf(const std::string& name, const FlatClip& clip) {
    const Value& frames = clip.settings["frames"];
    Timeline timeline{.name = name, .button = clip.settings["button"].flag()};
    if (frames) timeline.frames = frames.integer();
    if (timeline.frames < 1) frames.fail("a clip needs at least one frame");

    for (const Value& state : clip.states.items) {
        // States take the frames from 1 in their order, and compile() counts them the same way;
        // the two must agree. Three states in a clip of 2 frames make it 3 frames long.
        const int frame = static_cast<int>(timeline.labels.size()) + 1;
        timeline.labels.push_back({state.key, frame});
        timeline.frames = std::max(timeline.frames, frame);
    }
    for (const Value& label : clip.labels.items) {
        if (label) timeline.labels.push_back({label.key, frameIn(timeline, label)});
    }
    // Stable, so that on a shared frame a state's label stays ahead of one given under labels.
    std::ranges::stable_sort(timeline.labels, {}, &engine::Label::frame);

    for (const Value& stop : clip.settings["stop"].elements()) {
        timeline.stops.push_back(frameIn(timeline, stop));
    }
    // Without a stop of its own, a clip with states would run through them all, so it rests on the
    // first.
    if (clip.states && timeline.stops.empty()) timeline.stops = {1};
    return timeline;
}

// A tracked property takes the track's value on that frame; the others keep the layer's own.
engine::Pose poseOf(const engine::Layer& layer, int frame) {
    engine::Pose pose = layer.pose;
    for (const engine::Track& track : layer.tracks) {
        engine::valueOf(pose, track.property) = track.at(frame, 0);
    }
    return pose;
}

}  // namespace

bool Clips::add(const Definition& definition) {
    if (!definition.file && isTemplate(library_, definition)) return false;
    show(definition.body.makeScalar(definition.name()), {});
    return true;
}

Showing Clips::show(const Value& name, const Value& arguments) {
    if (!name) return {};
    // A question mark makes the name optional: "hat?" shows nothing if there is no hat, while
    // "hat" is then an error.
    const std::string bare = name.text().substr(0, name.text().find('?'));
    const Definition* definition = library_.art().find(bare);
    if (!definition && bare != name.text()) return {};
    if (!definition) name.fail("no picture or clip " + quote(bare));

    if (definition->file) {
        return {.kind = Showing::Kind::picture, .index = pictures_.add(*definition->file, bare)};
    }
    return {.kind = Showing::Kind::clip, .index = instance(*definition, arguments, name)};
}

int Clips::instance(const Definition& clip, const Value& arguments, const Value& shownAt) {
    Value sorted = arguments;
    // Sorted by key, so that the same arguments in another order find the same clip instead of
    // baking it twice.
    std::ranges::sort(sorted.items, {}, &Value::key);
    const std::string name = clip.name() + (arguments.entries().empty() ? "" : sorted.dump());
    if (const auto known = indices_.find(name); known != indices_.end()) return known->second;
    // A clip is entered in indices_ only once it is compiled, so one that shows itself would come
    // back here without end. The depth puts a stop to that.
    if (++depth_ > kDeepestNesting) shownAt.fail(quote(clip.name()) + " shows itself");

    try {
        const FlatClip flat = flatten(library_, clip, arguments);
        for (const Value& argument : arguments.entries()) {
            if (flat.parameters.find(argument.key)) continue;
            argument.fail(quote(clip.name()) + " has no parameter " + quote(argument.key));
        }
        timelines_.push_back(compile(name, flat));
        if (const Value& slot = flat.settings["slot"]) slots_[name] = slot.text();
    } catch (const ClipError&) {
        throw;
    } catch (const Error& error) {
        throw ClipError(error, name, shownAt.mark);
    }
    --depth_;
    // Nested clips were added during compile(), so this one is the last in the list only now.
    return indices_[name] = static_cast<int>(timelines_.size()) - 1;
}

Timeline Clips::compile(const std::string& name, const FlatClip& clip) {
    Timeline timeline = outlineOf(name, clip);
    const Acting acting(library_, clip, timeline);
    const LayerBuilder builder(*this, timeline, acting);
    timeline.layers = builder.build(clip.layers);
    int frame = 0;
    for (const Value& state : clip.states.items) {
        ++frame;
        for (engine::Layer& layer : builder.build(state)) {
            // A state's layers exist on its one frame alone, while those above run on beside every
            // state.
            layer.from = layer.to = frame;
            timeline.layers.push_back(std::move(layer));
        }
    }
    return timeline;
}

Rect Clips::contentOf(const engine::Layer& layer, int frame) const {
    Showing shown;
    for (const Showing& showing : layer.showings) {
        // The last one begun by this frame wins: with showings from frames 1 and 5, frame 4 has
        // the first and frame 5 the second.
        if (showing.frame <= frame) shown = showing;
    }
    switch (shown.kind) {
        case Showing::Kind::picture: return pictures_.boundsOf(shown.index);
        case Showing::Kind::clip:
            // A nested clip counts as it looks on the frame it starts from, however long it has
            // been playing by then.
            return boundsOf(timelines_[shown.index].layers, std::max(1, shown.startFrame));
        default: return boundsOf(layer.layers, frame);
    }
}

Rect Clips::boundsOf(const std::vector<engine::Layer>& layers, int frame) const {
    Rect seen, mask;
    for (const engine::Layer& layer : layers) {
        const engine::Pose pose = poseOf(layer, frame);
        if (layer.hidden || pose.alpha == 0 || frame < layer.from || frame > layer.to) continue;
        Rect content = contentOf(layer, frame);
        // Cropped before the pose is applied, since the crop is in the layer's own coordinates.
        if (!layer.crop.empty()) content = content.intersected(layer.crop);
        Rect& sum = layer.mask ? mask : seen;
        sum = sum.united(pose.matrix() * content);
    }
    // Masks are summed apart and then cut what is seen: content from 0 to 100 under a mask from 20
    // to 50 leaves 20 to 50. Without a mask, nothing is cut.
    return mask.empty() ? seen : seen.intersected(mask);
}

}  // namespace baker
