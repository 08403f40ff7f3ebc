#include "engine/events/EventTrigger.hpp"

namespace engine {

void EventTrigger::Invoke(EventTriggerType type, PointerEventData* data) {
    // A listener may add entries; the call goes to the ones present when it began.
    const std::vector<Entry> snapshot = triggers;
    for (const Entry& entry : snapshot) {
        if (entry.eventID != type) continue;
        for (const Listener& listener : entry.callback) {
            if (listener) listener(data);
        }
    }
}

}  // namespace engine
