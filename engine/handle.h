#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Node;

struct Disposer {
    void operator()(Node* node) const;
};

// Owns a node. Letting go ends the node at once, but frees it only when the step is over, so a
// handler may remove its own screen and go on.
template <class T>
using Owned = std::unique_ptr<T, Disposer>;

template <class T, class... Args>
Owned<T> make(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

// Points at a node that somebody else owns, and is null once that node has been removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* node) : node_(node), alive_(node ? node->alive_ : nullptr) {}
    Ref(T& node) : Ref(&node) {}

    T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Removes the node if it is still there.
    void remove() const {
        if (T* node = get()) node->remove();
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
