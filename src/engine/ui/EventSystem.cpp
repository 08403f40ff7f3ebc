/*
 * Tracks one pointer and one selected object in shared static state and turns raw input into
 * handler calls. Process dispatches each event; a press records which objects take the press and
 * the drag, moves may start that drag, and the release sends up, click and end-drag before
 * clearing the record. Targets come from a raycast followed by a search up the parents. Handlers
 * get the live pointer data by reference, so what they change in it affects the steps that follow.
 */
#include "engine/ui/EventSystem.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Input.hpp"
#include "engine/ui/UiTraversal.hpp"

#include <cmath>

namespace engine {
namespace {

// The selection sits outside data because a new press replaces data as a whole, while the
// selection must outlive it.
struct PointerState {
    PointerEventData data;
    Handle<GameObject> selected;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// Flips y against the screen height: on a 720 pixel high screen, y 20 from the top becomes 700
// from the bottom. Applying the flip twice gives the first value back.
Vector2 ToWorld(float screenX, float screenY) { return ui::V2(screenX, Canvas::ScreenSize().y - screenY); }

GameObject* HitObject(Vector2 world) {
    Graphic* hit = EventSystem::Raycast(world.x, world.y);
    return hit ? &hit->gameObject() : nullptr;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Exit to the objects the pointer left, enter to the ones it entered (each chain up to the
// common ancestor).
void UpdateHover(PointerEventData& data, GameObject* now) {
    GameObject* before = data.pointerEnter.Get();
    if (before == now) return;
    for (GameObject* o = before; o && !IsAncestorOrSelf(o, now); o = o->Parent())
        ExecuteEvent<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Changed between the two loops, so exit handlers still see the old object and enter handlers
    // the new one. Moving between two children of one panel exits the first child and enters the
    // second; the panel itself gets neither call.
    data.pointerEnter = now;
    for (GameObject* o = now; o && !IsAncestorOrSelf(o, before); o = o->Parent())
        ExecuteEvent<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

}  // namespace

float EventSystem::dragThreshold = 10.0f;

Event<>& EventSystem::OnEscape() {
    static Event<> event;
    return event;
}

void EventSystem::Reset() {
    State().data = PointerEventData{};
    State().selected.Reset();
}

// Items come in drawing order, so the loop cannot stop at the first hit: a later one is drawn
// above it and replaces it. A clipped item counts only where its clip contains the point.
Graphic* EventSystem::Raycast(float worldX, float worldY) {
    Graphic* top = nullptr;
    for (auto& layer : CollectDrawLayers()) {
        for (auto& item : layer.items) {
            if (!item.graphic->raycastTarget || !item.blocksRaycasts) continue;
            if (item.clip && !item.clip->Contains(worldX, worldY)) continue;
            if (item.graphic->HitTest(worldX, worldY)) top = item.graphic;
        }
    }
    return top;
}

bool EventSystem::IsPointerOverGameObject() {
    const auto& data = State().data;
    return Raycast(data.position.x, data.position.y) != nullptr;
}

GameObject* EventSystem::CurrentSelected() { return State().selected.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = State().selected.Get();
    if (old == object) return;
    // Stored before the callbacks, so a handler that asks for the selection gets the new object,
    // and one that selects the same object again returns at once.
    State().selected = object;
    ExecuteEvent<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have selected something else already.
    if (State().selected.Get() == object)
        ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::PointerDown(float screenX, float screenY, int button) {
    // Layout runs first so that the raycast tests up-to-date rectangles.
    Canvas::ForceUpdateCanvases();
    auto& data = State().data;
    data = PointerEventData{};
    data.button = static_cast<PointerEventData::InputButton>(button);
    data.position = data.pressPosition = ToWorld(screenX, screenY);
    data.pressed = true;
    data.eligibleForClick = true;
    GameObject* hit = HitObject(data.position);
    UpdateHover(data, hit);
    // Touching anything else than the selected object's select handler drops the selection.
    if (FindEventHandler<ISelectHandler>(hit) != CurrentSelected()) SetSelectedGameObject(nullptr);

    // An object that takes the press is preferred; without one, the nearest click handler becomes
    // the pressed object, so a click-only button still gets its click.
    GameObject* press = FindEventHandler<IPointerDownHandler>(hit);
    if (press) ExecuteEvent<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    else press = FindEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.rawPointerPress = hit;
    data.clickCount = 1;
    // Searched separately from the press, so a button inside a draggable list can take the press
    // while the list takes the drag.
    GameObject* drag = FindEventHandler<IDragHandler>(hit);
    data.pointerDrag = drag;
    if (drag)
        ExecuteEvent<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::PointerMove(float screenX, float screenY) {
    auto& data = State().data;
    Vector2 world = ToWorld(screenX, screenY);
    data.delta = ui::V2(world.x - data.position.x, world.y - data.position.y);
    data.position = world;
    if (!data.pressed) {
        UpdateHover(data, HitObject(world));
        return;
    }
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        float dx = world.x - data.pressPosition.x, dy = world.y - data.pressPosition.y;
        // Distance is measured from the press point, not from the last move. With a threshold of
        // 10, an offset of (6, 7) is about 9.2 and waits; (6, 8) is exactly 10 and starts the
        // drag.
        if (data.useDragThreshold && std::sqrt(dx * dx + dy * dy) < dragThreshold) return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press without a click.
    GameObject* press = data.pointerPress.Get();
    if (press && press != drag) {
        ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        // With the press forgotten, the release does not send a second pointer-up to it.
        data.pointerPress.Reset();
    }
    // Read again because the handlers called above may have changed or cleared pointerDrag.
    if (GameObject* d = data.pointerDrag.Get()) ExecuteEvent<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(float screenX, float screenY, int button) {
    auto& data = State().data;
    // A release without a recorded press, such as a second one in a row, does nothing.
    if (!data.pressed) return;
    Vector2 world = ToWorld(screenX, screenY);
    data.delta = ui::V2(world.x - data.position.x, world.y - data.position.y);
    data.position = world;
    data.button = static_cast<PointerEventData::InputButton>(button);
    GameObject* hit = HitObject(world);
    GameObject* press = data.pointerPress.Get();
    if (press) ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickTarget = FindEventHandler<IPointerClickHandler>(hit);
    // The release must lead to the same object as the press. Releasing on another child of the
    // same button still clicks it; releasing elsewhere sends only the pointer-up.
    if (press && press == clickTarget && data.eligibleForClick)
        ExecuteEvent<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // dragging is set only once OnBeginDrag has been sent, so a press that stayed under the
    // threshold gets no end call.
    if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvent<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after the handlers so they can still read the press and drag. The position stays for
    // later hover and wheel input.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
    data.rawPointerPress.Reset();
    UpdateHover(data, hit);
}

void EventSystem::Scroll(float screenX, float screenY, float amount) {
    auto& data = State().data;
    data.position = ToWorld(screenX, screenY);
    data.scrollDelta = ui::V2(0, amount);
    GameObject* target = FindEventHandler<IScrollHandler>(HitObject(data.position));
    ExecuteEvent<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::KeyDown(KeyCode key) {
    GameObject* selected = CurrentSelected();
    ExecuteEvent<IKeyboardHandler>(selected, [&](IKeyboardHandler& h) { h.OnKey(static_cast<int>(key)); });
    // Escape reaches these listeners even when the selected object has handled the key.
    if (key == KeyCode::Escape) OnEscape().Invoke();
}

void EventSystem::TextInput(const std::string& utf8) {
    ExecuteEvent<IKeyboardHandler>(CurrentSelected(), [&](IKeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Process(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::PointerDown: PointerDown(event.x, event.y, event.button); break;
        case InputEvent::Kind::PointerUp: PointerUp(event.x, event.y, event.button); break;
        case InputEvent::Kind::PointerMove: PointerMove(event.x, event.y); break;
        // The wheel acts at the last known pointer position, which is kept in world space and so
        // is flipped back to the screen coordinates Scroll expects.
        case InputEvent::Kind::Scroll: Scroll(State().data.position.x, Canvas::ScreenSize().y - State().data.position.y, event.scrollY); break;
        case InputEvent::Kind::KeyDown:
            // Recorded before dispatch, so the key state is already set when handlers run.
            Input::SetKey(event.key, true);
            KeyDown(event.key);
            break;
        case InputEvent::Kind::KeyUp: Input::SetKey(event.key, false); break;
        case InputEvent::Kind::Text: TextInput(event.text); break;
        case InputEvent::Kind::Quit: break;
    }
}

}  // namespace engine
