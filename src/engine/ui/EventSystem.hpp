#pragma once
// Turns pointer and key input into UI events. A touch goes to the topmost raycast target under
// it (in drawing order; groups that do not block touches are passed through). A press that
// moves more than the drag threshold becomes a drag of the nearest drag handler, and then no
// click is sent to a different pressed object; a release over the pressed object clicks it.
// Escape raises OnEscape (the back key). Main thread only.
#include "engine/Event.hpp"
#include "engine/Log.hpp"
#include "engine/render/InputEvent.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

class Graphic;

class EventSystem {
public:
    // Screen input (pixels, origin top left, y down), as the backends deliver it.
    static void Process(const InputEvent& event);
    static void PointerDown(float screenX, float screenY, int button = 0);
    static void PointerMove(float screenX, float screenY);
    static void PointerUp(float screenX, float screenY, int button = 0);
    static void Scroll(float screenX, float screenY, float amount);
    static void KeyDown(KeyCode key);
    static void TextInput(const std::string& utf8);

    // The topmost raycast target at a point of UI world space (y up), or null.
    static Graphic* Raycast(float worldX, float worldY);

    // Whether the pointer (a touch that has just begun included) is over a raycast target.
    static bool IsPointerOverGameObject();

    static GameObject* CurrentSelected();
    static void SetSelectedGameObject(GameObject* object);

    // Drag threshold in screen pixels.
    static float dragThreshold;
    // The back key.
    static Event<>& OnEscape();

    // Forgets the pointer and the selection (between tests).
    static void Reset();
};

// The object from `start` up that has an enabled component taking handler I, or null.
template <class I>
GameObject* FindEventHandler(GameObject* start) {
    for (GameObject* o = start; o; o = o->Parent()) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto* c : o->GetComponents<Component>())
            if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c)) return o;
    }
    return nullptr;
}

// Calls `fn` on every enabled component of `target` that takes handler I; returns whether any did.
// A handler that throws is logged, so the rest of the frame's input and the pointer's own state
// (pressed, dragging) go on as if it had returned.
template <class I, class Fn>
bool ExecuteEvent(GameObject* target, Fn&& fn) {
    if (!target) return false;
    bool any = false;
    for (auto* c : target->GetComponents<Component>()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<I*>(c)) {
            try {
                fn(*handler);
            } catch (...) {
                LogException(std::current_exception(), "a UI event handler");
            }
            any = true;
        }
    }
    return any;
}

}  // namespace engine
