#pragma once
// A multicast event without arguments (the connection's connected and
// disconnected events). Handlers are called in the order they were added.

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Zelk::Network {

class SocketEventList {
public:
    using Handler = std::function<void()>;

    // Adds a handler; returns the id that removes it.
    uint64_t Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(uint64_t id) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // Calls a snapshot of the handlers; a throwing handler stops the rest and passes on.
    void Raise() const {
        std::vector<std::pair<uint64_t, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : snapshot) entry.second();
    }

private:
    mutable std::mutex mutex_;
    uint64_t lastId_ = 0;
    std::vector<std::pair<uint64_t, Handler>> handlers_;
};

}  // namespace Zelk::Network
