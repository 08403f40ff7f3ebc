#pragma once
// The base of the interactive controls: interactable flag, selection state, and the state
// transition hook (by default a colour tint of the target graphic) that subclasses override.
#include "engine/Handle.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    struct ColorBlock {
        Color normalColor = ui::MakeColor(1, 1, 1, 1);
        Color highlightedColor = ui::MakeColor(0.96f, 0.96f, 0.96f, 1);
        Color pressedColor = ui::MakeColor(0.78f, 0.78f, 0.78f, 1);
        Color selectedColor = ui::MakeColor(0.96f, 0.96f, 0.96f, 1);
        Color disabledColor = ui::MakeColor(0.78f, 0.78f, 0.78f, 0.5f);
    };

    Handle<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Enabled and on an active object.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // The flag and every canvas group above allowing interaction.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return isPointerDown_ && isPointerInside_; }
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows `state`; the base tints the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
