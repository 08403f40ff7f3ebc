#pragma once
// The listener list of a UI control (click, value changed...): AddListener, RemoveAllListeners,
// Invoke. Listeners run in the order they were added.
#include "engine/Event.hpp"

namespace engine {

template <class... Args>
class UIEvent : public Event<Args...> {
public:
    Subscription AddListener(typename Event<Args...>::Handler handler) { return this->Add(std::move(handler)); }
    void RemoveAllListeners() { this->Clear(); }
};

}  // namespace engine
