#pragma once
// A multicast event: handlers run in the order they were added, over a snapshot taken when
// the event is raised (a handler removed during a raise still runs in that raise). Raised on
// the main thread; a subscription may be disposed from any thread. Each handler runs under
// its own guard: one that throws is logged and the others still run.
//
//   engine::Event<int> OnUpdateMoney;
//   auto sub = OnUpdateMoney.Add([](int money) { ... });   // sub.Dispose() removes it
//   OnUpdateMoney.Invoke(100);

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/Subscription.hpp"

namespace engine {

namespace detail {
void LogEventHandlerFailure(std::exception_ptr error);
}

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) {
        std::uint64_t id = 0;
        std::shared_ptr<const List> old;
        {
            std::lock_guard lock(shared_->mutex);
            id = shared_->nextId++;
            auto next = std::make_shared<List>(*shared_->list);
            next->push_back({id, std::move(handler)});
            old = std::exchange(shared_->list, std::move(next));
        }
        std::weak_ptr<Shared> weak = shared_;
        return Subscription([weak, id] {
            if (auto shared = weak.lock()) shared->Erase(id);
        });
    }

    void Invoke(Args... args) const {
        // The list is never changed in place, so holding it is the snapshot (no copy).
        std::shared_ptr<const List> snapshot;
        {
            std::lock_guard lock(shared_->mutex);
            snapshot = shared_->list;
        }
        for (const auto& e : *snapshot) {
            try {
                e.handler(args...);
            } catch (...) {
                detail::LogEventHandlerFailure(std::current_exception());
            }
        }
    }

    std::size_t Count() const {
        std::lock_guard lock(shared_->mutex);
        return shared_->list->size();
    }
    void Clear() {
        std::shared_ptr<const List> old;
        std::lock_guard lock(shared_->mutex);
        old = std::exchange(shared_->list, std::make_shared<const List>());
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;
    struct Shared {
        std::mutex mutex;
        std::shared_ptr<const List> list = std::make_shared<const List>();
        std::uint64_t nextId = 1;

        void Erase(std::uint64_t id) {
            std::shared_ptr<const List> old;  // freed outside the lock
            std::lock_guard lock(mutex);
            for (std::size_t i = 0; i < list->size(); ++i) {
                if ((*list)[i].id != id) continue;
                auto next = std::make_shared<List>(*list);
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                old = std::exchange(list, std::move(next));
                return;
            }
        }
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace engine
