#pragma once
// The observers of one answer code, in registration order, without duplicates.

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/DataEvent.hpp"

namespace Quorlo::Common {

template <class T>
struct DataEvent;

template <class T>
class DataHandler {
public:
    // Appends the binding unless an equal one is already in the list.
    void Add(const DataEvent<T>& binding) {
        if (std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end()) {
            return;
        }
        bindings_.push_back(binding);
        ++eventCount_;
    }

    // Removes an equal binding; nothing when there is none.
    void Remove(const DataEvent<T>& binding) {
        auto found = std::find(bindings_.begin(), bindings_.end(), binding);
        if (found == bindings_.end()) {
            return;
        }
        bindings_.erase(found);
        --eventCount_;
    }

    // Calls every observer registered when the call began, in order. Changes to the list
    // made by an observer take effect from the next call; the handler itself may be
    // destroyed meanwhile, so nothing of it is touched after the list was copied. An
    // exception from an observer stops the walk and passes to the caller.
    void Execute(int code, const std::shared_ptr<T>& response) const {
        const std::vector<DataEvent<T>> snapshot = bindings_;
        for (const DataEvent<T>& binding : snapshot) {
            binding(code, response);
        }
    }

    int EventCount() const { return eventCount_; }
    const std::vector<DataEvent<T>>& Bindings() const { return bindings_; }

private:
    int eventCount_ = 0;
    std::vector<DataEvent<T>> bindings_;
};

}  // namespace Quorlo::Common
