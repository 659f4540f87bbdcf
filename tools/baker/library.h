#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tools/baker/drawings.h"
#include "tools/baker/value.h"

namespace baker {

inline constexpr const char* kCastFolder = "cast";
inline constexpr const char* kCommonFolder = "common";
inline constexpr const char* kSoundTable = "sounds.yaml";

// A picture, clip, gesture or wardrobe slot, as written.
struct Definition {
    Value body;                         // its key is the name
    Value parameters;                   // from the `each` that made it
    const DrawingFile* file = nullptr;  // only for a picture
    bool shared = false;
    const Definition* hidden = nullptr;  // the shared one of the same name

    const std::string& name() const { return body.key; }
};

// One name space, in which a module's own names hide the shared ones.
class Names {
public:
    void define(Definition definition);
    const Definition* find(const std::string& name) const;
    // All that are not hidden, in the order written.
    std::vector<const Definition*> all() const;

private:
    std::deque<Definition> definitions_;
    std::map<std::string, const Definition*> byName_;
};

// All the sources that a module can draw on.
class Library {
public:
    Library(const Path& assets, const std::string& module);

    const Names& art() const { return art_; }  // pictures and clips
    const Names& gestures() const { return gestures_; }
    const Names& slots() const { return slots_; }
    const std::vector<Value>& uses() const { return uses_; }

private:
    void readFolder(const Path& folder, bool shared);
    void readDrawings(const Path& path, bool shared);
    void readClips(const Path& path, bool shared);
    void defineClips(Value clip, bool shared);

    std::deque<DrawingFile> files_;
    Names art_;
    Names gestures_;
    Names slots_;
    std::vector<Value> uses_;
};

}  // namespace baker
