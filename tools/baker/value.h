#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/baker/error.h"
#include "tools/baker/files.h"

namespace baker {

// A piece of YAML that remembers where it was written. Asking it for what it is not is an Error.
struct Value {
    enum class Kind { null, scalar, list, map };

    Kind kind = Kind::null;
    Mark mark;
    std::string key;  // if it is an entry of a map
    std::string scalar;
    std::vector<Value> items;  // of a list, or of a map in the order written

    static Value load(const Path& path);

    // New values, blamed on the same place as this one.
    Value makeScalar(std::string text) const { return {Kind::scalar, mark, {}, std::move(text)}; }
    Value makeList(std::vector<Value> elements = {}) const;
    Value makeMap() const { return {Kind::map, mark}; }
    Value makeNumbers(std::initializer_list<float> numbers) const;

    bool isNull() const { return kind == Kind::null; }
    bool isScalar() const { return kind == Kind::scalar; }
    bool isList() const { return kind == Kind::list; }
    bool isMap() const { return kind == Kind::map; }
    explicit operator bool() const { return !isNull(); }

    const std::string& text() const;
    float number() const;
    float numberOr(float fallback) const { return isNull() ? fallback : number(); }
    int integer() const;
    bool flag() const;  // null is false
    std::vector<float> numbers(size_t least, size_t most) const;

    // Null has none, and anything else but a list is its own only element.
    std::span<const Value> elements() const;
    // Null has none.
    const std::vector<Value>& entries() const;

    const Value* find(std::string_view name) const;
    Value* find(std::string_view name);
    const Value& operator[](std::string_view name) const;  // null if absent
    Value& set(const std::string& name, Value value);
    void erase(std::string_view name);
    void allowKeys(std::initializer_list<std::string_view> allowed) const;

    // One line that tells different values apart.
    std::string dump() const;
    [[noreturn]] void fail(const std::string& message) const { throw Error(mark, message); }
};

}  // namespace baker
