/*
 * Turns the written layers of a clip into engine layers. For each one, layerOf samples the motion
 * as a curve per channel, builds the content and, by recursion, the nested layers, and then
 * decides whether content and layer share one pose or stay apart. The turn of the surrounding
 * groups travels down that recursion, so that an upright layer can cancel it. Gestures, reached
 * through acting_, are laid over what is written. Frames count from 1.
 */
#include "tools/baker/layers.h"

#include <algorithm>

namespace baker {

using engine::Layer;
using engine::Property;
using engine::Rect;
using engine::Showing;

// How the groups around a layer have turned it, and whether they mirror it (-1) or not (1).
struct LayerBuilder::Turn {
    Curve angle;
    Curve handedness;
};

struct LayerBuilder::Motion {
    Curve x, y, rot, scale, sx, sy, alpha;

    // The turn that nested layers see. Inside a mirrored group a rotation runs the other way, so
    // rot counts with the handedness around it: angle 30, handedness -1 and rot 10 give 20. Only
    // one negative axis mirrors; two cancel out, and a zero size counts as not mirrored.
    Turn after(const Turn& around) const {
        const Curve sign = (sx * sy).map([](float area) { return area < 0 ? -1.f : 1.f; });
        return {around.angle + around.handedness * rot, around.handedness * sign};
    }

    // Takes over the pose of a child that is only scaled and moved.
    void absorb(const engine::Pose& child) {
        // The child's shift is scaled along this layer's axes and then rotated with it. With rot
        // 90, both axis scales 1, scale 2 and a child at (3, 0), across is 6 and y grows by 6.
        // This needs sx and sy as they were, so they take in the child's scale last.
        const Curve across = sx * scale * child.x, down = sy * scale * child.y;
        const Curve sine = rot.map([](float angle) { return std::sin(engine::radians(angle)); });
        const Curve cosine = rot.map([](float angle) { return std::cos(engine::radians(angle)); });
        x = x + across * cosine + down * sine * -1;
        y = y + across * sine + down * cosine;
        sx = sx * child.scaleX;
        sy = sy * child.scaleY;
    }

    // The engine layer has no common scale, so scale is multiplied into both axes here.
    void store(Layer& layer) const {
        x.store(layer, Property::x);
        y.store(layer, Property::y);
        rot.store(layer, Property::rotation);
        (sx * scale).store(layer, Property::scaleX);
        (sy * scale).store(layer, Property::scaleY);
        // Clamped only now, when written curve and gesture offset are combined, because the result
        // can leave the range 0 to 1.
        alpha.map([](float a) { return std::clamp(a, 0.f, 1.f); }).store(layer, Property::alpha);
    }
};

namespace {

// Two numbers are a size centred on the origin: [40, 20] becomes {-20, -10, 40, 20}. Four are
// taken as they stand, and nothing written gives a default Rect.
Rect rectOf(const Value& written) {
    if (!written) return {};
    const std::vector<float> n = written.numbers(2, 4);
    if (n.size() == 3) written.fail("expected [x, y, w, h] or [w, h]");
    return n.size() == 2 ? Rect{-n[0] / 2, -n[1] / 2, n[0], n[1]} : Rect{n[0], n[1], n[2], n[3]};
}

// Runs after the content may have been moved into the layer, since that move would overwrite these
// fields. Boxes are read in the written units; layerOf converts them afterwards if a fit is
// absorbed.
void readSettings(Layer& layer, const Value& written) {
    if (written["name"]) layer.name = written["name"].text();
    if (written["id"]) layer.joint = written["id"].text();
    layer.box = rectOf(written["box"]);
    layer.crop = rectOf(written["crop"]);
    layer.hue = written["hue"].numberOr(0);
    layer.mask = written["mask"].flag();
    layer.button = written["button"].flag();
    layer.solid = written["solid"].flag();
    layer.inert = written["inert"].flag();
    layer.hidden = written["hidden"].flag();
}

// True if a clip is shown at some time, even if pictures are shown at others.
bool showsClip(const Layer& layer) {
    return std::ranges::count(layer.showings, Showing::Kind::clip, &Showing::kind) > 0;
}

}  // namespace

std::vector<Layer> LayerBuilder::build(const Value& layers) const {
    // The outermost layers have nothing around them: angle 0 and handedness 1 on every frame.
    return build(layers, {Curve(timeline_.frames, 0), Curve(timeline_.frames, 1)});
}

std::vector<Layer> LayerBuilder::build(const Value& layers, const Turn& around) const {
    std::vector<Layer> built;
    for (const Value& written : layers.items) built.push_back(layerOf(written, around));
    return built;
}

Layer LayerBuilder::layerOf(const Value& written, const Turn& around) const {
    written.allowKeys({"show",  "name",    "id",     "layers", "from", "to",    "at",
                       "x",     "y",       "rot",    "scale",  "sx",   "sy",    "alpha",
                       "flip",  "ease",    "swing",  "sway",   "spin", "fit",   "state",
                       "play",  "upright", "hue",    "box",    "crop", "mask",  "button",
                       "solid", "inert",   "hidden", "talk",   "with", "offset"});
    const auto frameOf = [&](const Value& time, int fallback) {
        return time ? frameFrom(timeIn(timeline_, time)) : fallback;
    };
    const int from = frameOf(written["from"], 1);
    // The end is capped to the timeline, but the start is not, so from may lie beyond the last
    // frame.
    const int to = std::min(frameOf(written["to"], timeline_.frames), timeline_.frames);

    Motion motion = motionOf(written, around);
    Layer content = contentOf(written);
    // Needs this layer's motion first, because its rotation and mirroring are part of the turn
    // handed down.
    std::vector<Layer> inner = build(written["layers"], motion.after(around));
    // With nothing of its own to show, the content takes the nested layers. The swap leaves inner
    // empty, so they no longer count as company, and a fit then measures them.
    if (content.showings.empty() && content.talk.mouths.empty()) content.layers.swap(inner);

    // What is shown gets a layer of its own if it has company or a fitted pose. But code must find
    // a clip itself under the layer's name, so there the two poses become one.
    const Value& fit = written["fit"];
    // The fit is measured where the layer first appears, clamped so that a start outside the
    // timeline still names an existing frame.
    const engine::Pose fitted = fitOf(content, fit, std::clamp(from, 1, timeline_.frames));
    // So a fitted picture without company stays separate even with a name, while a named, fitted
    // clip without company is merged.
    const bool separate = !inner.empty() || (fit && !(written["name"] && showsClip(content)));
    Layer layer = group();
    if (separate) {
        content.pose = fitted;
        layer.layers = std::move(inner);
        layer.layers.insert(layer.layers.begin(), std::move(content));
    } else {
        layer = std::move(content);
    }
    readSettings(layer, written);
    if (fit && !separate) {
        motion.absorb(fitted);
        // Box and crop were written for the pose before the fit went into it, so they are taken
        // back through the fit to cover the same area. With scale 0.5 and shift 10, a span from 10
        // to 60 becomes 0 to 100.
        for (Rect* rect : {&layer.box, &layer.crop}) *rect = fitted.matrix().inverse() * *rect;
    }
    layer.from = from;
    layer.to = to;
    // Comes after absorb, because the sways are weighed by the layer's final scale.
    layer.sways = swaysOf(written, motion);
    motion.store(layer);
    return layer;
}

LayerBuilder::Motion LayerBuilder::motionOf(const Value& written, const Turn& around) const {
    // Lays the gesture's offset over the written curve. For 2 and 1.5, a channel that multiplies
    // gives 3 and one that adds gives 3.5.
    const auto curve = [&](Channel channel) {
        const Curve own = curveOf(written, channel, timeline_);
        const Curve offset = acting_.offsetOf(written, channel);
        return multiplies(channel) ? own * offset : own + offset;
    };
    Motion motion{curve(Channel::x),     curve(Channel::y),  curve(Channel::rot),
                  curve(Channel::scale), curve(Channel::sx), curve(Channel::sy),
                  curve(Channel::alpha)};
    // The same shift on every frame. Repeating a layer with a step sets this key.
    if (written["offset"]) {
        const std::vector<float> offset = written["offset"].numbers(2, 2);
        motion.x = motion.x + Curve(timeline_.frames, offset[0]);
        motion.y = motion.y + Curve(timeline_.frames, offset[1]);
    }
    // Must be in sx before the motion is handed to Turn, which reads the mirroring from the sign
    // of sx * sy.
    if (written["flip"].flag()) motion.sx = motion.sx * -1;
    // Cancels the angle around the layer but keeps its own rotation. With angle 30, handedness -1
    // and rot 0, rot becomes 30, and the total is 30 + -1 * 30 = 0.
    if (written["upright"].flag()) motion.rot = motion.rot + around.angle * around.handedness * -1;
    return motion;
}

// A sway of one size factor is added to the product of them, so it is weighed by the other.
std::vector<engine::Sway> LayerBuilder::swaysOf(const Value& written, const Motion& motion) const {
    std::vector<engine::Sway> sways;
    const Value waves = acting_.settingOf(written, "sway");
    for (const Value& entry : waves.entries()) {
        if (!entry) continue;
        const Wave wave = Wave::of(entry);
        const auto add = [&](Property property, float weight) {
            sways.push_back({property, wave.amplitude * weight, wave.period, wave.phase});
        };
        switch (channelOf(entry)) {
            case Channel::x: add(Property::x, 1); break;
            case Channel::y: add(Property::y, 1); break;
            case Channel::rot: add(Property::rotation, 1); break;
            case Channel::alpha: add(Property::alpha, 1); break;
            case Channel::sx:
                // Takes the sign of sx so that a mirrored layer widens when it should. With scale
                // 2, sx -1 and amplitude 0.1 the sway is -0.2, which takes the width from -2 to
                // -2.2.
                add(Property::scaleX, std::copysign(motion.scale[1], motion.sx[1]));
                break;
            case Channel::sy: add(Property::scaleY, motion.scale[1]); break;
            case Channel::scale:
                add(Property::scaleX, motion.sx[1]);
                add(Property::scaleY, motion.sy[1]);
                break;
        }
    }
    if (written["spin"]) sways.push_back({Property::rotation, written["spin"].number()});
    return sways;
}

Layer LayerBuilder::contentOf(const Value& written) const {
    Layer content = group();
    content.showings = showingsOf(written);
    content.talk = talkOf(written);
    return content;
}

// Walks through the frames and records a showing only where something changes. Choices are
// compared as pointers into the written values, so a new step counts as a change even if it says
// the same as the last.
std::vector<Showing> LayerBuilder::showingsOf(const Value& written) const {
    const Choices rest = choicesOf(written, {"show"}), acted = acting_.choicesOf(written, {"show"});
    const Choices restCues = choicesOf(written, {"state", "play"}),
                  actedCues = acting_.choicesOf(written, {"state", "play"});
    const Choices restPlays = choicesOf(written, {"play"}),
                  actedPlays = acting_.choicesOf(written, {"play"});
    // A gesture's cue goes before the layer's own.
    const auto cueAt = [&](int frame) {
        return actedCues[frame] ? actedCues[frame] : restCues[frame];
    };
    // A cue plays if it is the very value that 'play' alone would choose; otherwise it came from
    // 'state' and holds. With no cue at all, null equals null, and the clip counts as playing.
    const auto playsAt = [&](int frame) {
        return cueAt(frame) == actedPlays[frame] || cueAt(frame) == restPlays[frame];
    };

    std::vector<Showing> showings;
    for (int frame = 1; frame <= timeline_.frames; ++frame) {
        const Value* cue = cueAt(frame);
        // Index 0 of the choices is never filled, so at frame 1 whatever is chosen counts as new.
        const bool cued = cue != cueAt(frame - 1);
        if (!cued && rest[frame] == rest[frame - 1] && acted[frame] == acted[frame - 1]) continue;

        // What a gesture shows is read relative to the layer's own choice at this frame, which may
        // be nothing.
        const Value own = rest[frame] ? *rest[frame] : Value();
        Showing showing =
            clips_.show(acted[frame] ? relativeTo(own, *acted[frame]) : own, written["with"]);
        showing.frame = frame;
        const Showing before = showings.empty() ? Showing() : showings.back();
        const bool same = showing.kind == before.kind && showing.index == before.index;
        // A clip that goes on without a new cue is left alone and keeps running.
        if (showing.kind == Showing::Kind::clip && (cued || !same)) {
            const engine::Timeline& clip = clips_[showing.index];
            if (cue && *cue) {
                showing.startFrame = frameIn(clip, *cue);
                showing.plays = playsAt(frame);
            } else if (same && !cue && !playsAt(frame - 1)) {
                // A gesture has held the clip on some frame, and now lets it go.
                showing.startFrame = 1;
                // Plays again from the start, unless the clip has a stop on frame 1.
                showing.plays = std::ranges::count(clip.stops, 1) == 0;
            }
        }
        // A start frame of 0 asks for no restart, so repeating what is already shown adds nothing.
        if (!same || showing.startFrame != 0) showings.push_back(showing);
    }
    return showings;
}

// Gives, for each frame, the step in force. With 3 frames, a step a at frame 1 and b at frame 3
// give null, a, a, b.
Choices LayerBuilder::choicesOf(const Value& written,
                                std::initializer_list<std::string_view> keys) const {
    std::vector<Step> steps;
    for (const std::string_view key : keys) {
        if (!written[key]) continue;
        const auto timeOf = [&](const Value& word) { return timeIn(timeline_, word); };
        std::ranges::copy(stepsOf(written[key], timeOf), std::back_inserter(steps));
    }
    // Stable, so that of two steps at the same time the one whose key comes later in keys is
    // filled in last and wins: 'play' over 'state'.
    std::ranges::stable_sort(steps, {}, &Step::time);

    Choices choices(timeline_.frames + 1);
    for (const Step& step : steps) {
        // A step before the start lands on frame 1. One beyond the end gets frames + 1, where the
        // fill covers nothing.
        const int first = std::clamp(frameFrom(step.time), 1, timeline_.frames + 1);
        std::fill(choices.begin() + first, choices.end(), step.value);
    }
    return choices;
}

engine::Talk LayerBuilder::talkOf(const Value& written) const {
    const Value setting = acting_.settingOf(written, "talk");
    if (!setting) return {};
    setting.allowKeys({"speaker", "mouths"});
    if (!setting["speaker"] || !setting["mouths"]) setting.fail("'talk' needs speaker and mouths");

    engine::Talk talk{setting["speaker"].text()};
    for (const Value& name : setting["mouths"].elements()) {
        // Mouth names are read relative to what the layer shows, and their pictures' indices keep
        // the written order.
        const Showing mouth = clips_.show(relativeTo(written["show"], name), {});
        if (mouth.kind != Showing::Kind::picture) name.fail("a mouth must be a picture");
        talk.mouths.push_back(mouth.index);
    }
    return talk;
}

// Scales evenly until the content fits the size, and centres it on the origin. For size [100, 50]
// and content 200 by 50 centred at (10, 0), the scale is min(0.5, 1) = 0.5 and the shift (-5, 0).
engine::Pose LayerBuilder::fitOf(const Layer& content, const Value& fit, int frame) const {
    if (!fit) return {};
    const std::vector<float> size = fit.numbers(2, 2);
    const Rect seen = clips_.contentOf(content, frame);
    // Without visible content there is no size to divide by, so the pose stays the default one.
    if (seen.empty()) return {};
    const float scale = std::min(size[0] / seen.width, size[1] / seen.height);
    const engine::Point shift = seen.centre() * -scale;
    return {.x = shift.x, .y = shift.y, .scaleX = scale, .scaleY = scale};
}

}  // namespace baker
