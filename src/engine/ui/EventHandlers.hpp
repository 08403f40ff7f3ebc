#pragma once
// The pointer, drag, selection and keyboard events a UI component can take. A component takes
// an event by deriving from its handler; the event goes to the first object, from the one
// touched up through its parents, that has an enabled component taking it.
#include "engine/Handle.hpp"
#include "engine/GameObject.hpp"

#include <string>
#include "engine/ui/UiMath.hpp"

namespace engine {

class GameObject;

struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    InputButton button = InputButton::Left;
    Vector2 position = ui::V2(0, 0);       // UI world space (pixels, y up)
    Vector2 pressPosition = ui::V2(0, 0);
    Vector2 delta = ui::V2(0, 0);
    Vector2 scrollDelta = ui::V2(0, 0);
    Handle<GameObject> pointerPress;       // the object that took the press
    Handle<GameObject> rawPointerPress;    // the object touched at the press
    Handle<GameObject> pointerDrag;        // the object that takes the drag
    Handle<GameObject> pointerEnter;       // the object under the pointer
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
    bool used = false;

    void Use() { used = true; }
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };

// Keys and typed text reach the selected object when it takes them (the focused input field).
struct IKeyboardHandler {
    virtual ~IKeyboardHandler() = default;
    virtual void OnTextInput(const std::string& utf8) = 0;
    virtual void OnKey(int keyCode) = 0;  // an engine::KeyCode value
};

}  // namespace engine
