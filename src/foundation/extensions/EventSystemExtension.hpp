#pragma once
// Adds a listener entry to a UI event trigger.

#include <functional>

#include "engine/events/EventTrigger.hpp"

struct EventSystemExtension {
    // Appends an entry for `eventType` whose only listener calls `callback` with the event data.
    static void AddEventTriggerListener(engine::EventTrigger& trigger, engine::EventTriggerType eventType,
                                        std::function<void(engine::PointerEventData*)> callback) {
        engine::EventTrigger::Entry entry;
        entry.eventID = eventType;
        entry.callback.push_back(std::move(callback));
        trigger.triggers.push_back(std::move(entry));
    }
};
