#include "hosts/native/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <utility>

namespace hosts {

namespace fs = std::filesystem;

namespace {

// A file beside `file` that this call has made: never a name that is already there, so that nothing
// left in the folder (a pipe, a link, a folder) is ever opened or written through.
class Beside {
public:
    explicit Beside(const fs::path& file) {
        std::random_device random;
        for (int tries = 0; tries < 100 && fd_ < 0; ++tries) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
            path_ = file.parent_path() / ("." + file.filename().string() + suffix);
            fd_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        made_ = fd_ >= 0;
    }
    // A failed write leaves nothing behind, one that throws too.
    ~Beside() {
        if (fd_ >= 0) close(fd_);
        if (made_ && !renamed_) unlink(path_.c_str());
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    bool write(const engine::Bytes& bytes) {
        if (fd_ < 0) return false;
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t wrote = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return false;
            done += wrote;
        }
        if (fsync(fd_) != 0) return false;
        return close(std::exchange(fd_, -1)) == 0;
    }

    bool renameOver(const fs::path& file) {
        renamed_ = std::rename(path_.c_str(), file.c_str()) == 0;
        return renamed_;
    }

private:
    fs::path path_;
    int fd_ = -1;
    bool made_ = false;
    bool renamed_ = false;
};

// The name Beside gives a file made for `file`: a dot, its name, a dot and eight hex digits.
bool isBesideName(const std::string& name, const std::string& file) {
    const std::string start = "." + file + ".";
    return name.size() == start.size() + 8 && name.compare(0, start.size(), start) == 0 &&
           name.find_first_not_of("0123456789abcdef", start.size()) == std::string::npos;
}

// What a write cut off by the process's end left of `file`: whole files of Beside's naming that
// the folder's owner owns. Anything else at such a name (a link, a pipe, a folder) stays as it is.
void removeLeftovers(const fs::path& file) {
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    struct stat owner;
    DIR* entries = fstat(folder, &owner) == 0 ? fdopendir(folder) : nullptr;
    if (!entries) {
        close(folder);
        return;
    }
    const std::string name = file.filename().string();
    while (const dirent* entry = readdir(entries)) {
        struct stat at;
        if (isBesideName(entry->d_name, name) &&
            fstatat(folder, entry->d_name, &at, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(at.st_mode) &&
            at.st_nlink == 1 && at.st_uid == owner.st_uid)
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(entries);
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
    removeLeftovers(file);
    Beside beside(file);
    return beside.write(bytes) && beside.renameOver(file);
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
