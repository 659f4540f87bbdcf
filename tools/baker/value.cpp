/*
 * Reads YAML into a tree of Values and hands out its parts with checks. Loading disguises some
 * signs in the text, lets yaml-cpp parse it, then converts the nodes recursively, revealing the
 * signs and marking each value with its file and line. The typed getters rely on those marks: what
 * does not fit goes through expected(), which throws an Error at that place. Map entries are kept
 * as a plain list in written order, so lookups are linear.
 */
#include "tools/baker/value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace baker {
namespace {

// Within brackets YAML ends a word at the signs in `name?` and `${name}`. To spare everyone the
// quotes, those go through the parser as letters that no name has.
constexpr std::pair<std::string_view, std::string_view> kDisguises[] = {
    {"?", "¿"}, {"${", "$«"}, {"}", "»"}};

// `${name}` is disguised only if it closes on the same line. In `{show: ${hat}}` the first closing
// brace belongs to the name and the second is left for YAML.
std::string disguised(std::string text) {
    for (size_t at = 0; (at = text.find_first_of("?$", at)) != text.npos; ++at) {
        if (text[at] == '?') {
            text.replace(at, 1, kDisguises[0].second);
        } else if (const size_t end = text.find_first_of("}\n", at);
                   text[at + 1] == '{' && end != text.npos && text[end] == '}') {
            // The end goes first: the disguises are longer than the signs, so replacing the start
            // would shift `end`.
            text.replace(end, 1, kDisguises[2].second).replace(at, 2, kDisguises[1].second);
        }
    }
    return text;
}

std::string revealed(std::string text) {
    for (const auto& [sign, disguise] : kDisguises) {
        for (size_t at; (at = text.find(disguise)) != text.npos;) {
            text.replace(at, disguise.size(), sign);
        }
    }
    return text;
}

// A node that is no scalar, list or map stays null. An entry takes the mark of its key, so a value
// that begins on a later line is still blamed on the line that names it. yaml-cpp counts lines
// from 0, marks from 1.
Value converted(const YAML::Node& node, const Mark& mark) {
    const auto markOf = [&](const YAML::Node& part) {
        return Mark{mark.file, part.Mark().line + 1};
    };
    Value value{.mark = mark};
    if (node.IsScalar()) return value.makeScalar(revealed(node.Scalar()));
    if (node.IsSequence()) {
        value.kind = Value::Kind::list;
        for (const YAML::Node& item : node) value.items.push_back(converted(item, markOf(item)));
    } else if (node.IsMap()) {
        value.kind = Value::Kind::map;
        for (const auto& entry : node) {
            const Value key = converted(entry.first, markOf(entry.first));
            // Checked here because set() would quietly replace the first value.
            if (value.find(key.text())) key.fail(quote(key.text()) + " is given twice");
            value.set(key.text(), converted(entry.second, key.mark));
        }
    }
    return value;
}

[[noreturn]] void expected(const std::string& what, const Value& found) {
    constexpr size_t kLongest = 60;
    found.fail("expected " + what + (found.key.empty() ? "" : " for " + quote(found.key)) +
               ", found " + found.dump().substr(0, kLongest));
}

}  // namespace

// The marks of the whole tree share one copy of the file's name. Faults of the parser become
// Errors too, so callers meet a single kind.
Value Value::load(const Path& path) {
    const auto file = std::make_shared<const std::string>(path.string());
    try {
        return converted(YAML::Load(disguised(readFile(path))), {file, 1});
    } catch (const YAML::Exception& fault) {
        throw Error({file, fault.mark.line + 1}, fault.msg);
    }
}

Value Value::makeList(std::vector<Value> elements) const {
    return {Kind::list, mark, {}, {}, std::move(elements)};
}

// Written as text with six decimals, 96 as `96.000000`, which number() reads back.
Value Value::makeNumbers(std::initializer_list<float> numbers) const {
    Value list = makeList();
    for (const float number : numbers) list.items.push_back(makeScalar(std::to_string(number)));
    return list;
}

const std::string& Value::text() const {
    if (!isScalar()) expected("a name", *this);
    return scalar;
}

// The whole text must be a number, so `12px` fails. from_chars takes no leading plus, hence the
// skip, but it does take `inf` and `nan`, which the last test refuses. Null, lists and maps have
// an empty scalar and fail as well.
float Value::number() const {
    float result = 0;
    const char* end = scalar.data() + scalar.size();
    const auto read = std::from_chars(scalar.data() + scalar.starts_with('+'), end, result);
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(result)) {
        expected("a number", *this);
    }
    return result;
}

// Up to a million a float holds each whole number exactly, and the cast cannot overflow.
int Value::integer() const {
    const float result = number();
    if (result != std::round(result) || std::abs(result) > 1e6f) expected("a whole number", *this);
    return static_cast<int>(result);
}

bool Value::flag() const {
    if (!isNull() && scalar != "true" && scalar != "false") expected("true or false", *this);
    return scalar == "true";
}

std::vector<float> Value::numbers(size_t least, size_t most) const {
    if (!isList() || items.size() < least || items.size() > most) {
        const std::string more = most > least ? " to " + std::to_string(most) : "";
        expected("a list of " + std::to_string(least) + more + " numbers", *this);
    }
    std::vector<float> result;
    for (const Value& item : items) result.push_back(item.number());
    return result;
}

// The span points into this value, or at it, so the value must outlive the span.
std::span<const Value> Value::elements() const {
    if (isList() || isNull()) return items;
    return {this, 1};
}

const std::vector<Value>& Value::entries() const {
    if (!isMap() && !isNull()) expected("a map", *this);
    return items;
}

// Null only if the key is absent; an entry whose value is null is still found. Throws on a scalar
// or a list, by way of entries().
const Value* Value::find(std::string_view name) const {
    const auto found = std::ranges::find(entries(), name, &Value::key);
    return found == items.end() ? nullptr : &*found;
}

Value* Value::find(std::string_view name) {
    return const_cast<Value*>(std::as_const(*this).find(name));
}

const Value& Value::operator[](std::string_view name) const {
    static const Value kAbsent;
    const Value* found = find(name);
    return found ? *found : kAbsent;
}

// Replaces in place, keeping the order, or appends. find() comes before the change of kind: it
// lets null become a map but throws on a scalar or a list. Appending may move the entries, so
// references from earlier calls do not last.
Value& Value::set(const std::string& name, Value value) {
    value.key = name;
    Value* old = find(name);
    kind = Kind::map;
    return old ? *old = std::move(value) : items.emplace_back(std::move(value));
}

void Value::erase(std::string_view name) {
    std::erase_if(items, [&](const Value& entry) { return entry.key == name; });
}

void Value::allowKeys(std::initializer_list<std::string_view> allowed) const {
    for (const Value& entry : entries()) {
        if (std::ranges::count(allowed, entry.key) == 0) {
            entry.fail("unknown key " + quote(entry.key));
        }
    }
}

// Nested values are written the same way, as in `{a: 1, b: [x, ~]}`.
std::string Value::dump() const {
    if (isNull()) return "~";
    if (isScalar()) return scalar;
    std::string text;
    for (const Value& item : items) {
        text += (text.empty() ? "" : ", ") + (isMap() ? item.key + ": " : "") + item.dump();
    }
    return isMap() ? "{" + text + "}" : "[" + text + "]";
}

}  // namespace baker
