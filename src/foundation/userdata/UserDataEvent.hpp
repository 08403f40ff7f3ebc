#pragma once
// Multicast change event of the user-data store.
//
// Subscribers add and remove themselves with a token, or hold an engine::Subscription whose
// dispose removes them (so it can be tied to an owner with AddTo). A raise calls a snapshot
// of the subscribers, so a handler may subscribe or unsubscribe from inside the call. The
// payload is passed by reference: it is the store's own collection.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Subscription.hpp"

namespace Zelk::Common::Manager {

template <class Payload>
class UserDataEvent {
public:
    using Handler = std::function<void(const Payload&)>;
    using Token = uint64_t;

    UserDataEvent() = default;
    UserDataEvent(const UserDataEvent&) = delete;
    UserDataEvent& operator=(const UserDataEvent&) = delete;

    Token Subscribe(Handler handler) { return core_->Add(std::move(handler)); }

    // As Subscribe; disposing the result unsubscribes. Disposing it after the event is gone
    // does nothing.
    engine::Subscription SubscribeScoped(Handler handler) {
        const Token token = core_->Add(std::move(handler));
        std::weak_ptr<Core> core = core_;
        return engine::Subscription([core, token] {
            if (auto alive = core.lock()) alive->Remove(token);
        });
    }

    void Unsubscribe(Token token) { core_->Remove(token); }

    bool HasSubscribers() const {
        std::lock_guard<std::mutex> guard(core_->lock);
        return !core_->handlers->empty();
    }

    void Raise(const Payload& payload) const {
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard<std::mutex> guard(core_->lock);
            snapshot = core_->handlers;
        }
        for (const auto& entry : *snapshot) entry.second(payload);
    }

private:
    using List = std::vector<std::pair<Token, Handler>>;

    // Shared with the scoped subscriptions, which may outlive the event.
    struct Core {
        std::mutex lock;
        std::shared_ptr<const List> handlers = std::make_shared<List>();
        Token lastToken = 0;

        Token Add(Handler handler) {
            std::lock_guard<std::mutex> guard(lock);
            auto next = std::make_shared<List>(*handlers);
            const Token token = ++lastToken;
            next->emplace_back(token, std::move(handler));
            handlers = std::move(next);
            return token;
        }
        void Remove(Token token) {
            std::lock_guard<std::mutex> guard(lock);
            auto next = std::make_shared<List>();
            for (const auto& entry : *handlers) {
                if (entry.first != token) next->push_back(entry);
            }
            handlers = std::move(next);
        }
    };

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace Zelk::Common::Manager
