#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "engine/host.h"

namespace hosts {

// What the hosts with a file system share: packs in one folder, the user's files in another.
class NativeHost : public engine::Host {
public:
    NativeHost(std::filesystem::path packs, std::filesystem::path data);

    // Delivers the callbacks that are due. Call it between steps.
    void pump();

    void fetch(const std::string& name,
               std::function<void(std::optional<engine::Bytes>)> done) override;
    using Host::readFile;
    std::optional<engine::Bytes> readFile(const std::string& name, size_t limit) override;
    bool writeFile(const std::string& name, const engine::Bytes& bytes) override;
    void requestStorage(std::function<void(bool granted)> done) override;
    void fail(std::string_view error) override;

    const std::filesystem::path& dataFolder() const { return data_; }
    // It exited because it could not run.
    bool failed() const { return failed_; }

protected:
    void post(std::function<void()> callback) { due_.push_back(std::move(callback)); }
    void dropCallbacks() { due_.clear(); }
    void forgetFailure() { failed_ = false; }

private:
    std::filesystem::path packs_;
    std::filesystem::path data_;
    std::vector<std::function<void()>> due_;
    bool failed_ = false;
};

}  // namespace hosts
