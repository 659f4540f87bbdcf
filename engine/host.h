#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/renderer.h"

namespace engine {

enum class Cursor { arrow, hand, hidden };

struct Question {
    std::string message;
    std::string title;
    std::string yes;
    std::string no;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void screenView(std::string_view trackerId, std::string_view screen) = 0;
};

// What the game asks of the device. Callbacks come between steps, never from within the call.
class Host {
public:
    virtual ~Host() = default;

    virtual Renderer& renderer() = 0;

    // Reads one of the files that ship with the game, such as "menu.pack".
    virtual void fetch(const std::string& name, std::function<void(std::optional<Bytes>)> done) = 0;
    // A file that the game will soon fetch, after those named before it. A host that downloads its
    // files may begin now.
    virtual void prefetch(const std::string& /*name*/) {}

    // The user's own files. A write that fails leaves the earlier file as it was. A file larger
    // than `limit` bytes is not read, and is as good as missing.
    virtual std::optional<Bytes> readFile(const std::string& name, size_t limit) = 0;
    std::optional<Bytes> readFile(const std::string& name) { return readFile(name, SIZE_MAX); }
    virtual bool writeFile(const std::string& name, const Bytes& bytes) = 0;
    virtual void requestStorage(std::function<void(bool granted)> done) = 0;

    // False if the system refuses.
    virtual bool openLink(const std::string& url, const std::string& window) = 0;
    virtual void ask(const Question& question, std::function<void(bool yes)> answered) = 0;
    virtual void keepAwake() = 0;
    virtual void exit() = 0;
    // The game cannot run at all. It ends, and the host tells the system that it failed.
    virtual void fail(std::string_view error) {
        report(error);
        exit();
    }

    // Null where the platform supports no tracker.
    virtual Analytics* analytics() { return nullptr; }
    // Whether the device turns its picture by itself, and asks the stage before it does.
    virtual bool rotates() const { return false; }

    // Milestones such as ("sound", "SOUND_CLICK"), for a host that watches the game.
    virtual void trace(std::string_view /*kind*/, std::string_view /*what*/) {}
    // A failure that the game lives through.
    virtual void report(std::string_view error) = 0;
};

// For a host's queue of callbacks: runs them in turn. If one throws, the rest stay due, ahead of
// any that came meanwhile.
inline void deliver(std::vector<std::function<void()>> callbacks,
                    std::vector<std::function<void()>>& due) {
    for (auto next = callbacks.begin(); next != callbacks.end();) {
        try {
            (*next++)();
        } catch (...) {
            due.insert(due.begin(), std::make_move_iterator(next),
                       std::make_move_iterator(callbacks.end()));
            throw;
        }
    }
}

}  // namespace engine
