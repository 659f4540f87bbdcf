#pragma once

#include <sys/fsuid.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <utility>

// While it lives, no file of this process grows past nothing, as on a full disk: a write fails
// with EFBIG rather than ending the process.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &kept_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, kept_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &kept_);
        std::signal(SIGXFSZ, signal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit kept_;
    void (*signal_)(int);
};

// While it lives, the folder can be read but nothing made in it, by root too: this thread then
// reaches files as nobody, who lacks root's leave to pass over permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        using std::filesystem::perms;
        std::filesystem::permissions(folder_, perms::owner_read | perms::owner_exec |
                                                  perms::group_read | perms::group_exec |
                                                  perms::others_read | perms::others_exec);
        fsuid_ = setfsuid(65534);
    }
    ~ReadOnlyFolder() {
        setfsuid(fsuid_);
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path folder_;
    int fsuid_;
};
