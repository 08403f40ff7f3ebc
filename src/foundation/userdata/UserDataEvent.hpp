#pragma once
// Multicast change event of the user-data store.
//
// Subscribers add and remove themselves with a token; a raise calls a snapshot of the
// subscribers, so a handler may subscribe or unsubscribe from inside the call. The
// payload is passed by reference: it is the store's own collection.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Zelk::Common::Manager {

template <class Payload>
class UserDataEvent {
public:
    using Handler = std::function<void(const Payload&)>;
    using Token = uint64_t;

    Token Subscribe(Handler handler) {
        std::lock_guard<std::mutex> guard(lock_);
        auto next = std::make_shared<List>(*handlers_);
        const Token token = ++lastToken_;
        next->emplace_back(token, std::move(handler));
        handlers_ = std::move(next);
        return token;
    }

    void Unsubscribe(Token token) {
        std::lock_guard<std::mutex> guard(lock_);
        auto next = std::make_shared<List>();
        for (const auto& entry : *handlers_) {
            if (entry.first != token) next->push_back(entry);
        }
        handlers_ = std::move(next);
    }

    bool HasSubscribers() const {
        std::lock_guard<std::mutex> guard(lock_);
        return !handlers_->empty();
    }

    void Raise(const Payload& payload) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard<std::mutex> guard(lock_);
            snapshot = handlers_;
        }
        for (const auto& entry : *snapshot) entry.second(payload);
    }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    mutable std::mutex lock_;
    std::shared_ptr<const List> handlers_ = std::make_shared<List>();
    Token lastToken_ = 0;
};

}  // namespace Zelk::Common::Manager
