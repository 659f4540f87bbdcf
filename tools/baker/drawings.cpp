/*
 * Reads an SVG file and cuts single pictures out of it as documents that stand alone. The
 * constructor does the checking: it indexes ids and style elements, then makes sure that each
 * reference has its target, so that later lookups by reference cannot miss. drawing() gathers what
 * a picture refers to, directly or through other elements, and puts it in defs ahead of the
 * picture itself. Drawing::document() then wraps that in a root with the view and size asked for.
 */
#include "tools/baker/drawings.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace baker {
namespace {

using Node = pugi::xml_node;

const std::set<std::string_view> kNeverDrawn{
    "defs",   "style",  "clipPath", "mask",    "linearGradient", "radialGradient",
    "filter", "marker", "symbol",   "pattern", "title",          "desc"};
// Left out of the copied root attributes, since they place the whole canvas and document() writes
// a size and view of its own. A second width would make the XML invalid.
const std::set<std::string_view> kCanvasAttributes{"width", "height", "viewBox",
                                                   "x",     "y",      "preserveAspectRatio"};
// Given only where the root has no such attribute itself.
constexpr std::pair<const char*, const char*> kDefaultAttributes[] = {
    {"xmlns", "http://www.w3.org/2000/svg"},
    {"xmlns:xlink", "http://www.w3.org/1999/xlink"},
    {"font-family", "Andika"}};

void forEachElement(Node node, const std::function<void(Node)>& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (const Node child : node.children()) forEachElement(child, visit);
}

void addUrls(std::string_view text, std::vector<std::string>& ids) {
    for (size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
        // Steps over the blank, quote or hash before the id, so "url(#a) url('#b')" gives a and b.
        // The min() matters when nothing follows the bracket: substr() throws if it starts past
        // the end.
        at = std::min(text.find_first_not_of(" '\"#", at + 4), text.size());
        ids.emplace_back(text.substr(at, text.find_first_of(" '\")", at) - at));
    }
}

// The ids that the element itself refers to.
std::vector<std::string> referencesOf(Node element) {
    std::vector<std::string> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name(), value = attribute.value();
        if (name != "href" && name != "xlink:href") {
            addUrls(value, ids);
        } else if (!value.starts_with("data:")) {
            // Drops one leading hash, if any: "#a" becomes "a". A link to another file keeps its
            // whole text, so it is looked up as an id as well. Embedded data is no reference and
            // is passed over.
            ids.emplace_back(value.substr(value.starts_with('#')));
        }
    }
    if (element.name() == std::string_view("style")) addUrls(element.text().get(), ids);
    return ids;
}

// A node counts as within itself. The climb ends at the null node above the document, which gives
// false.
bool isWithin(Node node, Node ancestor) {
    while (node && node != ancestor) node = node.parent();
    return node;
}

std::string printed(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

std::string inheritedAttributes(Node root) {
    pugi::xml_document scratch;
    Node copy = scratch.append_child("svg");
    for (const pugi::xml_attribute attribute : root.attributes()) {
        if (!kCanvasAttributes.contains(attribute.name())) copy.append_copy(attribute);
    }
    for (const auto& [name, value] : kDefaultAttributes) {
        if (!copy.attribute(name)) copy.append_attribute(name) = value;
    }
    const std::string tag = printed(copy);
    const size_t start = tag.find(' ');
    // Cuts from the first space to the closing slash, so the result begins with a space or is put
    // straight after "<svg". The search for the slash runs from the end because values such as the
    // namespaces contain slashes too.
    return tag.substr(start, tag.rfind('/') - start);
}

}  // namespace

// The view is stretched to fill the pixels exactly, even out of proportion: a view of 10 by 10 on
// 30 by 20 pixels is drawn 3 times as wide and 2 times as high.
std::string Drawing::document(engine::Rect view, int width, int height) const {
    std::ostringstream text;
    text << "<svg" << attributes << " width='" << width << "' height='" << height << "' viewBox='"
         << view.x << ' ' << view.y << ' ' << view.width << ' ' << view.height
         << "' preserveAspectRatio='none'>" << content << "</svg>";
    return std::move(text).str();
}

DrawingFile::DrawingFile(const Path& path)
    : path_(std::make_shared<const std::string>(path.string())) {
    const std::string text = readFile(path);
    for (size_t at = 0; (at = text.find('\n', at)) != text.npos; ++at) lineEnds_.push_back(at);
    // Blank text between elements is kept, as it can be a visible space between two pieces of
    // text.
    const auto parsed = document_.load_buffer(text.data(), text.size(),
                                              pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw Error(markAt(parsed.offset), parsed.description());

    forEachElement(document_.document_element(), [&](Node element) {
        std::set<std::string_view> seen;
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // The parser lets a repeated attribute through, so it is caught here.
            if (seen.insert(attribute.name()).second) continue;
            throw Error(markOf(element), quote(attribute.name()) + " is given twice");
        }
        if (element.name() == std::string_view("style")) styles_.push_back(element);
        const std::string id = element.attribute("id").value();
        // A failed emplace keeps the first element, which is how the message can point to the
        // earlier place.
        if (!id.empty() && !ids_.emplace(id, element).second) {
            throw Error(markOf(element), quote(id) + " is already defined at " + markOf(id).text());
        }
    });
    // A second walk, since an element may refer to an id that comes further down.
    forEachElement(document_.document_element(), [&](Node element) {
        for (const std::string& id : referencesOf(element)) {
            if (ids_.contains(id)) continue;
            throw Error(markOf(element), "nothing in this file has the id " + quote(id));
        }
    });
}

// Only direct children of the root count as pictures; ids deeper down serve as targets of
// references.
std::vector<std::string> DrawingFile::pictureNames() const {
    std::vector<std::string> names;
    for (const Node element : document_.document_element().children()) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !kNeverDrawn.contains(element.name())) names.push_back(id);
    }
    return names;
}

// The name must be an id in the file, or at() throws std::out_of_range.
Drawing DrawingFile::drawing(const std::string& name) const {
    const Node root = document_.document_element(), picture = ids_.at(name);
    Drawing drawing{name, markOf(picture), inheritedAttributes(root), "<defs>"};
    for (const Node needed : neededBy(picture)) drawing.content += printed(needed);
    drawing.content += "</defs>" + printed(picture);

    // The picture comes last and so overrides the root: 3 on the root and 1 on the picture gives
    // 1, and with neither the default stays.
    for (const Node node : {root, picture}) {
        drawing.density = node.attribute("data-density").as_float(drawing.density);
    }
    // Written as a negation so that a NaN is refused too.
    if (!(drawing.density > 0)) throw Error(drawing.mark, "data-density must be above 0");
    if (const pugi::xml_attribute box = picture.attribute("data-box")) {
        engine::Rect& rect = drawing.box.emplace();
        std::istringstream(box.value()) >> rect.x >> rect.y >> rect.width >> rect.height;
        if (rect.empty()) throw Error(drawing.mark, "data-box must be: x y width height");
    }
    return drawing;
}

Mark DrawingFile::markAt(ptrdiff_t offset) const {
    const auto lineEnd = std::ranges::lower_bound(lineEnds_, offset);
    return {path_, static_cast<int>(lineEnd - lineEnds_.begin()) + 1};
}

std::vector<Node> DrawingFile::neededBy(Node picture) const {
    // The picture leads the list so that its references are followed and nothing inside it is
    // added again. It is taken off at the end, because drawing() prints it separately.
    std::vector<Node> needed{picture};
    const auto need = [&](Node node) {
        const auto holds = [&](Node other) { return isWithin(node, other); };
        // Whatever lies in a listed element is printed along with it. This also ends a circle of
        // references, as no element is listed twice.
        if (std::ranges::none_of(needed, holds)) needed.push_back(node);
    };
    const auto follow = [&](Node element) {
        for (const std::string& id : referencesOf(element)) need(ids_.at(id));
    };
    // Every style sheet goes along, since its rules may apply to the picture without any reference
    // from it.
    std::ranges::for_each(styles_, need);
    // Only the root's own attributes are followed here, not its children, because the new document
    // carries those attributes.
    follow(document_.document_element());
    // Goes by index because follow() makes the list grow during the loop, which would invalidate
    // iterators.
    for (size_t next = 0; next < needed.size(); ++next) forEachElement(needed[next], follow);
    needed.erase(needed.begin());
    return needed;
}

}  // namespace baker
