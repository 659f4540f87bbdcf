/*
 * Declares the builder that makes a timeline's layers; the public build starts a recursion through
 * layerOf and the private build.
 */
#pragma once

#include <vector>

#include "tools/baker/clips.h"
#include "tools/baker/gestures.h"

namespace baker {

// Turns the layers of one clip, as written, into those of its timeline.
class LayerBuilder {
public:
    LayerBuilder(Clips& clips, const engine::Timeline& timeline, const Acting& acting)
        : clips_(clips), timeline_(timeline), acting_(acting) {}

    std::vector<engine::Layer> build(const Value& layers) const;

private:
    // Defined in the source file, the only place that needs their members.
    struct Motion;
    struct Turn;

    std::vector<engine::Layer> build(const Value& layers, const Turn& around) const;
    engine::Layer layerOf(const Value& written, const Turn& around) const;
    // An empty layer that lasts to the end of the timeline.
    engine::Layer group() const { return {.to = timeline_.frames}; }
    Motion motionOf(const Value& written, const Turn& around) const;
    std::vector<engine::Sway> swaysOf(const Value& written, const Motion& motion) const;
    engine::Layer contentOf(const Value& written) const;
    std::vector<engine::Showing> showingsOf(const Value& written) const;
    Choices choicesOf(const Value& written, std::initializer_list<std::string_view> keys) const;
    engine::Talk talkOf(const Value& written) const;
    engine::Pose fitOf(const engine::Layer& content, const Value& fit, int frame) const;

    // Held by reference, so all three must outlive the builder. Clips is not const: even the const
    // methods here can call functions that change it.
    Clips& clips_;
    const engine::Timeline& timeline_;
    const Acting& acting_;
};

}  // namespace baker
