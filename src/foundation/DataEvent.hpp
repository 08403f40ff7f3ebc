#pragma once
// One observer bound to a hub's code. Two bindings are equal when they name the same
// observer object.

#include <memory>

#include "foundation/IDataObserver.hpp"

namespace Quorlo::Common {

template <class T>
struct DataEvent {
    IDataObserver<T>* observer = nullptr;
    std::shared_ptr<const bool> alive;  // the observer's own life flag

    // Calls the observer unless it has been destroyed since the binding was read.
    void operator()(int code, const std::shared_ptr<T>& data) const {
        if (alive && *alive) {
            observer->OnMessageReceived(code, data);
        }
    }

    bool operator==(const DataEvent& other) const { return observer == other.observer; }
};

}  // namespace Quorlo::Common
