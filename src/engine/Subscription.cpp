/*
 * Runs a clean-up callback at most once across all copies of a subscription, and lets a group be
 * disposed in the order added.
 */
#include "engine/Subscription.hpp"

#include "engine/Event.hpp"
#include "engine/Log.hpp"

namespace engine {

Subscription::Subscription(std::function<void()> onDispose) : state_(std::make_shared<State>()) {
    state_->onDispose = std::move(onDispose);
}

void Subscription::Dispose() const {
    if (!state_) return;
    // The exchange lets one caller through, so a second thread or a callback that disposes itself
    // again returns here.
    if (state_->disposed.exchange(true)) return;
    auto fn = std::move(state_->onDispose);
    state_->onDispose = nullptr;
    if (fn) fn();
}

bool Subscription::IsDisposed() const { return !state_ || state_->disposed.load(); }

void CompositeSubscription::Add(Subscription s) { items_.push_back(std::move(s)); }

void CompositeSubscription::Dispose() {
    // Emptied first, so a callback that calls Add does not alter the list being walked.
    auto items = std::move(items_);
    items_.clear();
    for (auto& s : items) s.Dispose();
}

}  // namespace engine

namespace engine::detail {

void LogEventHandlerFailure(std::exception_ptr error) { LogException(error, "an event handler"); }

}  // namespace engine::detail
