/*
 * Serves the game's requests from two folders on disk, packs and the user's data. Replies wait in
 * a queue until pump, so a callback does not run inside the call that asked for it.
 */
#include "hosts/native/native_host.h"

#include <utility>

#include "hosts/native/files.h"

namespace hosts {

NativeHost::NativeHost(std::filesystem::path packs, std::filesystem::path data)
    : packs_(std::move(packs)), data_(std::move(data)) {}

void NativeHost::pump() {
    // The batch is moved out first, so what a callback posts meanwhile lands in an emptied due_,
    // not among those being run.
    engine::deliver(std::exchange(due_, {}), due_);
}

void NativeHost::fetch(const std::string& name,
                       std::function<void(std::optional<engine::Bytes>)> done) {
    // The file is read at delivery, not here.
    post([file = packs_ / name, done = std::move(done)] { done(readWhole(file)); });
}

std::optional<engine::Bytes> NativeHost::readFile(const std::string& name, size_t limit) {
    return readWhole(data_ / name, limit);
}

bool NativeHost::writeFile(const std::string& name, const engine::Bytes& bytes) {
    return replaceWhole(data_ / name, bytes);
}

void NativeHost::fail(std::string_view error) {
    failed_ = true;
    Host::fail(error);
}

void NativeHost::requestStorage(std::function<void(bool granted)> done) {
    post([done = std::move(done)] { done(true); });
}

}  // namespace hosts
