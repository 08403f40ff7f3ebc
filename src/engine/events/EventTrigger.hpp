#pragma once
// A component that hands the UI events its object takes to listeners registered per event
// type. Each entry holds one event type and its listeners; an event calls the listeners of
// every entry of its type, in order. Selection events carry no pointer data (nullptr).

#include <functional>
#include <vector>

#include "engine/Component.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag,
    BeginDrag, Drag, EndDrag, Scroll, Select, Deselect,
};

class EventTrigger : public Component,
                     public IPointerEnterHandler, public IPointerExitHandler, public IPointerDownHandler,
                     public IPointerUpHandler, public IPointerClickHandler, public IInitializePotentialDragHandler,
                     public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler,
                     public ISelectHandler, public IDeselectHandler {
public:
    using Listener = std::function<void(PointerEventData*)>;

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        std::vector<Listener> callback;
    };

    std::vector<Entry> triggers;

    void Invoke(EventTriggerType type, PointerEventData* data);

    void OnPointerEnter(PointerEventData& e) override { Invoke(EventTriggerType::PointerEnter, &e); }
    void OnPointerExit(PointerEventData& e) override { Invoke(EventTriggerType::PointerExit, &e); }
    void OnPointerDown(PointerEventData& e) override { Invoke(EventTriggerType::PointerDown, &e); }
    void OnPointerUp(PointerEventData& e) override { Invoke(EventTriggerType::PointerUp, &e); }
    void OnPointerClick(PointerEventData& e) override { Invoke(EventTriggerType::PointerClick, &e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Invoke(EventTriggerType::InitializePotentialDrag, &e); }
    void OnBeginDrag(PointerEventData& e) override { Invoke(EventTriggerType::BeginDrag, &e); }
    void OnDrag(PointerEventData& e) override { Invoke(EventTriggerType::Drag, &e); }
    void OnEndDrag(PointerEventData& e) override { Invoke(EventTriggerType::EndDrag, &e); }
    void OnScroll(PointerEventData& e) override { Invoke(EventTriggerType::Scroll, &e); }
    void OnSelect() override { Invoke(EventTriggerType::Select, nullptr); }
    void OnDeselect() override { Invoke(EventTriggerType::Deselect, nullptr); }
};

}  // namespace engine
