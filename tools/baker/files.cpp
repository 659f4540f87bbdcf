/*
 * Reads and writes whole files and keeps slow results on disk. Cache::fetch hashes the source text
 * to get a file name, returns the pack stored there if it decodes, and otherwise runs `make` and
 * stores what that gives. A file that can't be opened or written ends in an Error.
 */
#include "tools/baker/files.h"

#include <glib.h>

#include <fstream>
#include <sstream>

#include "tools/baker/error.h"

namespace baker {
namespace {

// Change this whenever the same source would be baked differently.
constexpr const char* kRecipe = "1";

std::string hashOf(const std::string& source) {
    g_autofree char* hash = g_compute_checksum_for_data(
        G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(source.data()), source.size());
    return hash;
}

}  // namespace

std::string readFile(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void writeFile(const Path& path, const engine::Bytes& bytes) {
    // A bare file name has no parent folder, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!g_file_set_contents_full(path.c_str(), reinterpret_cast<const char*>(bytes.data()),
                                  std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                  nullptr)) {
        throw Error("cannot write " + path.string());
    }
}

engine::Pack Cache::fetch(const std::string& source,
                          const std::function<engine::Pack()>& make) const {
    const Path path = folder_ / (hashOf(source) + "." + kRecipe);
    if (std::filesystem::exists(path)) {
        // An entry that doesn't decode counts as a miss: the pack is made afresh and the entry
        // overwritten.
        const std::string kept = readFile(path);
        auto pack = engine::Pack::decode(engine::Bytes(kept.begin(), kept.end()));
        if (pack) return std::move(*pack);
    }
    engine::Pack pack = make();
    writeFile(path, pack.encode());
    return pack;
}

}  // namespace baker
