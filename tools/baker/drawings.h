#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "tools/baker/error.h"
#include "tools/baker/files.h"

namespace baker {

// One picture, cut loose from its file: nothing else has a bearing on its pixels.
struct Drawing {
    std::string name;
    Mark mark;
    std::string attributes;  // of the root
    std::string content;     // the element and all that it refers to
    float density = 2;
    std::optional<engine::Rect> box;

    // An SVG document that shows `view` on so many pixels.
    std::string document(engine::Rect view, int width, int height) const;
};

// An SVG file whose references all hold.
class DrawingFile {
public:
    explicit DrawingFile(const Path& path);

    std::vector<std::string> pictureNames() const;
    Mark markOf(const std::string& name) const { return markOf(ids_.at(name)); }
    Drawing drawing(const std::string& name) const;

private:
    Mark markAt(ptrdiff_t offset) const;
    Mark markOf(pugi::xml_node node) const { return markAt(node.offset_debug()); }
    std::vector<pugi::xml_node> neededBy(pugi::xml_node picture) const;

    std::shared_ptr<const std::string> path_;
    std::vector<ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> ids_;
    std::vector<pugi::xml_node> styles_;
};

}  // namespace baker
