#include "hosts/native/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace hosts {

namespace fs = std::filesystem;

namespace {

bool writeThrough(const fs::path& file, const engine::Bytes& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out) == 1) &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    return std::fclose(out) == 0 && written;
}

}  // namespace

std::optional<engine::Bytes> readWhole(const fs::path& file, size_t limit) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error || size > limit) return std::nullopt;
    engine::Bytes bytes(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool replaceWhole(const fs::path& file, const engine::Bytes& bytes) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path beside = file.string() + ".new";
    if (writeThrough(beside, bytes) && std::rename(beside.c_str(), file.c_str()) == 0) return true;
    unlink(beside.c_str());
    return false;
}

fs::path shippedPacks() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "packs";
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "vinka-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace hosts
