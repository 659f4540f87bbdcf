/*
 * Collects what a module can use: pictures from drawings, and clips, gestures and wardrobe slots
 * from YAML. The shared folders are read before the module's own, and Names relies on that order
 * to let a module's definition hide a shared one. The rest is kept as written, with the parameters
 * of its round beside it.
 */
#include "tools/baker/library.h"

#include <set>

#include "tools/baker/parameters.h"

namespace baker {

// The same name may occur once among the shared sources and once in the module; a second time on
// the same side is an error.
void Names::define(Definition definition) {
    const Definition*& known = byName_[definition.name()];
    if (known && known->shared == definition.shared) {
        definition.body.fail(quote(known->name()) + " is already defined at " +
                             known->body.mark.text());
    }
    definition.hidden = known;
    // known refers to the map's own entry, so this also updates the lookup. The deque keeps
    // earlier definitions in place as it grows, which keeps the pointers to them valid.
    known = &definitions_.emplace_back(std::move(definition));
}

const Definition* Names::find(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

std::vector<const Definition*> Names::all() const {
    std::vector<const Definition*> visible;
    for (const Definition& definition : definitions_) {
        if (find(definition.name()) == &definition) visible.push_back(&definition);
    }
    return visible;
}

Library::Library(const Path& assets, const std::string& module) {
    if (!std::filesystem::is_directory(assets / module)) {
        throw Error("there is no folder " + (assets / module).string());
    }
    for (const char* folder : {kCommonFolder, kCastFolder}) {
        // A shared folder that is itself the module is read once, as the module's own.
        if (folder != module) readFolder(assets / folder, true);
    }
    readFolder(assets / module, false);
}

void Library::readFolder(const Path& folder, bool shared) {
    if (!std::filesystem::exists(folder)) return;
    // The file system lists files in no fixed order; the set sorts them, so definitions come in
    // the same order everywhere.
    const std::set<Path> sorted(std::filesystem::recursive_directory_iterator(folder), {});
    for (const Path& path : sorted) {
        if (path.extension() == ".svg") readDrawings(path, shared);
        if (path.extension() == ".yaml" && path.filename() != kSoundTable) readClips(path, shared);
    }
}

void Library::readDrawings(const Path& path, bool shared) {
    const DrawingFile& file = files_.emplace_back(path);
    for (const std::string& name : file.pictureNames()) {
        art_.define(
            {.body = {.mark = file.markOf(name), .key = name}, .file = &file, .shared = shared});
    }
}

void Library::readClips(const Path& path, bool shared) {
    const Value file = Value::load(path);
    for (const Value& entry : file.entries()) {
        if (entry.key == "gestures" || entry.key == "wardrobe") {
            Names& names = entry.key == "gestures" ? gestures_ : slots_;
            for (const Value& body : entry.entries())
                names.define({.body = body, .shared = shared});
        } else if (entry.key == "uses") {
            for (const Value& name : entry.elements()) uses_.push_back(name);
        } else {
            defineClips(entry, shared);
        }
    }
}

void Library::defineClips(Value clip, bool shared) {
    // Without an 'each' this is a single round with no parameters, hence one definition.
    const std::vector<Value> rounds = roundsOf(clip["each"], {});
    const Value name = clip.makeScalar(clip.key);
    clip.erase("each");
    for (const Value& round : rounds) {
        // Only the name is filled in here: card_$n with n from [1, 2] defines card_1 and card_2.
        // The pattern is kept in name because clip.key is overwritten every round.
        clip.key = substituted(name, round).text();
        art_.define({.body = clip, .parameters = round, .shared = shared});
    }
}

}  // namespace baker
