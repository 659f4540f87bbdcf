/*
 * Writes out a clip together with what it inherits. flatten() settles the clip's own parameters,
 * flattens the clip named by `like` with the arguments passed down, and then extend() lays the
 * substituted body over that result. Layers are brought into lists of maps before they are joined,
 * so that forEachList can walk nested lists and states alike to leave out, change or note joints.
 * The steps in extend() depend on their order.
 */
#include "tools/baker/inheritance.h"

#include <algorithm>

#include "tools/baker/parameters.h"
#include "tools/baker/wardrobe.h"

namespace baker {
namespace {

constexpr int kLongestLineage = 32;

using Layers = std::vector<Value>;

// Writes out `room` as `{show: room}` and splices in the lists that `each` and parameters leave.
Value asLayers(const Value& written) {
    Value layers = written.makeList();
    for (const Value& item : written.elements()) {
        if (item.isScalar()) {
            layers.items.emplace_back(item.makeMap()).set("show", item);
        } else if (item.isMap()) {
            Value& layer = layers.items.emplace_back(item);
            if (item.find("layers")) layer.set("layers", asLayers(item["layers"]));
        } else {
            std::ranges::move(asLayers(item).items, std::back_inserter(layers.items));
        }
    }
    return layers;
}

void append(Value& layers, const Value& written) {
    layers.kind = Value::Kind::list;
    std::ranges::move(asLayers(written).items, std::back_inserter(layers.items));
}

// Inner lists are visited before the one around them, so layers that applySet() appends to a match
// aren't visited in the same pass.
void forEachList(Value& layers, const std::function<void(Layers&)>& visit) {
    for (Value& layer : layers.items) {
        if (Value* inner = layer.find("layers")) forEachList(*inner, visit);
    }
    visit(layers.items);
}

void forEachList(FlatClip& clip, const std::function<void(Layers&)>& visit) {
    forEachList(clip.layers, visit);
    for (Value& state : clip.states.items) forEachList(state, visit);
}

// Counts what is erased from the layers, nested lists and states together, and fails if that is
// nothing.
void leaveOut(FlatClip& clip, const Value& joint) {
    const auto matches = [&](const Value& layer) { return answersTo(layer, joint.text()); };
    size_t count = 0;
    forEachList(clip, [&](Layers& layers) { count += std::erase_if(layers, matches); });
    if (count == 0) joint.fail("no layer has the id or name " + quote(joint.text()));
}

void change(Value& layer, const Value& changes) {
    // Keyframes::of prefers `x` and `y` to `at`, so old ones would hide the new `at`. An `x`
    // written beside it is set again by the loop.
    if (changes.find("at")) {
        layer.erase("x");
        layer.erase("y");
    }
    // An entry without a value removes its key, `layers` adds to the nested layers already there,
    // and other entries replace the old value.
    for (const Value& entry : changes.entries()) {
        if (!entry) {
            layer.erase(entry.key);
        } else if (entry.key == "layers") {
            append(layer.set("layers", layer["layers"]), entry);
        } else {
            layer.set(entry.key, entry.key == "show" ? relativeTo(layer["show"], entry) : entry);
        }
    }
}

void applySet(FlatClip& clip, const Value& changes) {
    bool found = false;
    forEachList(clip, [&](Layers& layers) {
        for (Value& layer : layers) {
            if (!answersTo(layer, changes.key)) continue;
            change(layer, changes);
            found = true;
        }
    });
    if (!found) changes.fail("no layer has the id or name " + quote(changes.key));
}

void noteJoints(FlatClip& clip) {
    forEachList(clip, [&](Layers& layers) {
        for (const Value& layer : layers) {
            for (const char* key : {"id", "name"}) {
                if (layer[key]) clip.joints.insert(layer[key].text());
            }
        }
    });
}

// Lays a clip's own keys over what it has inherited.
void extend(FlatClip& clip, const Value& own, const Library& library) {
    // find() also sees a key written without a value, which then overrides the inherited setting.
    for (const char* key : {"frames", "stop", "button", "loop", "slot", "piece"}) {
        if (own.find(key)) clip.settings.set(key, own[key]);
    }
    for (const Value& label : own["labels"].entries()) clip.labels.set(label.key, label);
    if (own["act"]) clip.acts.push_back(own["act"]);
    // The clip's own layers and states aren't in yet, so `without` takes out inherited ones and
    // spares a new layer of the same name.
    for (const Value& joint : own["without"].elements()) leaveOut(clip, joint);

    // The order in the list is `behind`, the inherited layers, `layers`, then the strip.
    Value layers = asLayers(own["behind"]);
    std::ranges::move(clip.layers.items, std::back_inserter(layers.items));
    append(layers, own["layers"]);
    if (own["strip"]) append(layers, layersOfStrip(own["strip"], own["with"]));
    clip.layers = std::move(layers);

    // The slot may be inherited, so a clip can change the piece alone. The slot's states replace
    // the inherited ones, and the clip's own are then laid over those.
    if (own["slot"] || own["piece"]) {
        if (!clip.settings["slot"]) own["piece"].fail("'piece' needs a 'slot'");
        clip.states = statesOfSlot(library, clip.settings["slot"], clip.settings["piece"]);
    }
    for (const Value& state : own["states"].entries()) clip.states.set(state.key, asLayers(state));
    // `set` comes after the additions, so it reaches the clip's own layers and states as well.
    for (const Value& changes : own["set"].entries()) applySet(clip, changes);
    noteJoints(clip);
}

Value ownParameters(const Definition& clip, const Value& arguments) {
    Value parameters = clip.parameters;
    for (const Value& parameter : clip.body["params"].entries()) {
        const Value* given = arguments.find(parameter.key);
        if (!given && !parameter) {
            throw MissingArgument(
                parameter.mark, quote(clip.name()) + " needs a value for " + quote(parameter.key));
        }
        // Parameters are filled in order, so a default may refer to those declared before it. An
        // argument without a value still counts as given.
        parameters.set(parameter.key, given ? *given : substituted(parameter, parameters));
    }
    return parameters;
}

// A module's clip may be like the shared one that it hides.
const Definition& baseOf(const Library& library, const Definition& clip, const Value& like) {
    const Definition* base = library.art().find(like.text());
    if (base == &clip && clip.hidden) base = clip.hidden;
    if (!base || base->file) like.fail("no clip " + quote(like.text()) + " to be like");
    return *base;
}

void overlay(Value& parameters, const Value& others) {
    for (const Value& other : others.entries()) parameters.set(other.key, other);
}

FlatClip flatten(const Library& library, const Definition& clip, const Value& arguments,
                 int depth) {
    const Value& body = clip.body;
    body.allowKeys({"frames", "stop", "labels", "layers", "behind", "button", "states", "like",
                    "set", "without", "act", "loop", "params", "with", "slot", "piece", "strip"});
    if (depth > kLongestLineage) body.fail(quote(clip.name()) + " is like itself");
    const Value parameters = ownParameters(clip, arguments);

    FlatClip flat;
    if (body["like"]) {
        // The base's parameters are inherited too, so arguments for those are passed down.
        const Value with = substituted(body["with"], parameters);
        Value passed = parameters;
        // For the base, `with` wins over this clip's parameters of the same name.
        overlay(passed, with);
        for (const Value& argument : arguments.entries()) {
            if (!parameters.find(argument.key)) passed.set(argument.key, argument);
        }
        const Definition& base = baseOf(library, clip, substituted(body["like"], parameters));
        flat = flatten(library, base, passed, depth + 1);
        for (const Value& argument : with.entries()) {
            // Beside a strip, `with` also feeds layersOfStrip, so a name that the base doesn't
            // know is no fault.
            if (flat.parameters.find(argument.key) || body["strip"]) continue;
            argument.fail(quote(base.name()) + " has no parameter " + quote(argument.key));
        }
    } else if (body["with"] && !body["strip"]) {
        body["with"].fail("'with' needs 'like' or 'strip' beside it");
    }
    // The base's parameters are known by now, so the body may use them too. Where names meet, this
    // clip's values win.
    overlay(flat.parameters, parameters);
    extend(flat, substituted(body, flat.parameters), library);
    return flat;
}

}  // namespace

FlatClip flatten(const Library& library, const Definition& clip, const Value& arguments) {
    return flatten(library, clip, arguments, 0);
}

bool answersTo(const Value& layer, const std::string& joint) {
    return layer["id"].scalar == joint || layer["name"].scalar == joint;
}

Value relativeTo(const Value& picture, const Value& name) {
    if (!name.scalar.starts_with('.')) return name;
    if (!picture.isScalar()) name.fail(quote(name.scalar) + " needs a layer that shows a picture");
    const std::string& whole = picture.scalar;
    // Cuts at the last dot, or at `?` if that comes first: `.happy` beside `eyes.open?` gives
    // `eyes.happy?`. With neither, both searches give npos and the whole name is kept, so `eyes`
    // gives `eyes.happy`.
    const size_t stem = std::min(whole.rfind('.'), whole.find('?'));
    return name.makeScalar(whole.substr(0, stem) + name.scalar + (whole.ends_with('?') ? "?" : ""));
}

}  // namespace baker
