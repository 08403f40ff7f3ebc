#pragma once
// A button: a primary-button click on an active, interactable button runs its click listeners.
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks it as a tap would (when active and interactable).
    void Press();
};

}  // namespace engine
