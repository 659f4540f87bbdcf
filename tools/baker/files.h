#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/pack.h"

namespace baker {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
// Makes the folder if need be. A reader sees the old file or the new, never a part of one.
void writeFile(const Path& path, const engine::Bytes& bytes);

// Slow results, kept under a hash of all that they were made from. Any number of threads and bakes
// may share the folder.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    engine::Pack fetch(const std::string& source, const std::function<engine::Pack()>& make) const;

private:
    Path folder_;
};

}  // namespace baker
