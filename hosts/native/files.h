#pragma once

#include <filesystem>
#include <optional>

#include "engine/image.h"

namespace hosts {

// Nothing if the file is larger than `limit` bytes, which are then not read.
std::optional<engine::Bytes> readWhole(const std::filesystem::path& file, size_t limit = SIZE_MAX);

// Writes a new file of its own beside the file and then renames it over, so that a failure leaves
// the earlier file as it was, and nothing already in the folder is written through. Makes the
// folder if need be.
bool replaceWhole(const std::filesystem::path& file, const engine::Bytes& bytes);

// "packs" beside the running program.
std::filesystem::path shippedPacks();

// A fresh folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace hosts
