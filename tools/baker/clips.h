#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/baker/inheritance.h"
#include "tools/baker/pictures.h"

namespace baker {

// The clips that a pack has reached so far, each after all that it shows.
class Clips {
public:
    Clips(const Library& library, Pictures& pictures) : library_(library), pictures_(pictures) {}

    // Adds a picture or clip. False for a template, which cannot stand by itself.
    bool add(const Definition& definition);
    // Adds what a layer's `show` names, given the layer's `with`.
    engine::Showing show(const Value& name, const Value& arguments);

    const engine::Timeline& operator[](int index) const { return timelines_[index]; }
    // What is seen of a layer on one frame, about its own origin.
    engine::Rect contentOf(const engine::Layer& layer, int frame) const;
    // The wardrobe slot of each clip that has one.
    const std::map<std::string, std::string>& slots() const { return slots_; }
    std::vector<engine::Timeline> finish() { return std::move(timelines_); }

private:
    int instance(const Definition& clip, const Value& arguments, const Value& shownAt);
    engine::Timeline compile(const std::string& name, const FlatClip& clip);
    engine::Rect boundsOf(const std::vector<engine::Layer>& layers, int frame) const;

    const Library& library_;
    Pictures& pictures_;
    std::vector<engine::Timeline> timelines_;
    std::map<std::string, int> indices_;
    std::map<std::string, std::string> slots_;
    int depth_ = 0;
};

}  // namespace baker
