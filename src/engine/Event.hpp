#pragma once
// A multicast event: handlers run in the order they were added, over a snapshot taken when
// the event is raised (a handler removed during a raise still runs in that raise). Main thread.
//
//   engine::Event<int> OnUpdateMoney;
//   auto sub = OnUpdateMoney.Add([](int money) { ... });   // sub.Dispose() removes it
//   OnUpdateMoney.Invoke(100);

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Subscription.hpp"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Handler handler) {
        auto id = nextId_++;
        entries_->push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<std::vector<Entry>> weak = entries_;
        return Subscription([weak, id] {
            if (auto entries = weak.lock()) Erase(*entries, id);
        });
    }

    void Invoke(Args... args) const {
        auto snapshot = *entries_;
        for (const auto& e : snapshot) (*e.handler)(args...);
    }

    std::size_t Count() const { return entries_->size(); }
    void Clear() { entries_->clear(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    static void Erase(std::vector<Entry>& entries, std::uint64_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                entries.erase(it);
                return;
            }
        }
    }
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
