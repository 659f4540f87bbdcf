/*
 * Builds parts of a clip's description as Values, as if they had been written out by hand in YAML.
 * One function turns a slot into states that each show at most one drawing; the other turns a
 * strip into a row of buttons. New values are made from those they derive from, so that later
 * errors point at the source line.
 */
#include "tools/baker/wardrobe.h"

namespace baker {
namespace {

constexpr float kButtonPitch = 96;
constexpr float kStripHeight = 92;

struct Variant {
    const char* suffix;
    const char* hue;
};
// The plain one must stay first: without `hues` it is the only one used.
constexpr Variant kVariants[] = {{"", "0"}, {"_1", "180"}, {"_2", "70"}, {"_3", "-116"}};

}  // namespace

// An entry `front: hat` with the piece `red` shows `hat.red`. A state stays, without layers, if
// its entry is null or the library has no drawing for that piece. Without a piece the drawing is
// not looked up here.
Value statesOfSlot(const Library& library, const Value& slot, const Value& piece) {
    const Definition* list = library.slots().find(slot.text());
    if (!list) slot.fail("no wardrobe has the slot " + quote(slot.text()));

    Value states = slot.makeMap();
    for (const Value& entry : list->body.entries()) {
        Value& state = states.set(entry.key, entry.makeList());
        if (!entry) continue;
        const std::string drawing = entry.text() + (piece ? "." + piece.text() : "");
        if (piece && !library.art().find(drawing)) continue;
        Value& layer = state.items.emplace_back(entry.makeMap());
        layer.set("name", entry.makeScalar("objMC"));
        layer.set("show", entry.makeScalar(drawing));
    }
    return states;
}

Value layersOfStrip(const Value& strip, const Value& with) {
    if (!with["button"]) strip.fail("a strip needs 'with: {button: ...}'");
    const std::span variants(kVariants, with["hues"].flag() ? std::size(kVariants) : 1);
    // What else `with` holds is passed on to each button; `item` and `hue` are overwritten for
    // each.
    Value arguments = with;
    arguments.erase("button");
    arguments.erase("hues");

    // The first layer is reserved for the box, whose width is known only after the loop.
    Value layers = strip.makeList({strip.makeMap()});
    float x = kButtonPitch;
    for (const Value& item : strip.elements()) {
        if (item.isMap() && item.items.size() != 1) item.fail("expected a name or {name: drawing}");
        const Value& drawing = item.isMap() ? item.items[0] : item;
        const std::string& name = item.isMap() ? drawing.key : item.text();
        for (const Variant& variant : variants) {
            arguments.set("item", drawing);
            arguments.set("hue", item.makeScalar(variant.hue));
            Value& button = layers.items.emplace_back(item.makeMap());
            button.set("name", item.makeScalar(name + variant.suffix));
            button.set("show", with["button"]);
            button.set("with", arguments);
            button.set("at", item.makeNumbers({x, kStripHeight / 2}));
            button.set("button", item.makeScalar("true"));
            x += kButtonPitch;
        }
    }
    // By now x is one pitch past the last button. Two items in four hues stand at 96 to 768, and
    // the box is 864 wide.
    layers.items[0].set("box", strip.makeNumbers({0, 0, x, kStripHeight}));
    return layers;
}

}  // namespace baker
