/*
 * Implements the building blocks that the template files share. Each helper builds on a simpler
 * one: Panel and Label start from Element, TermLabel starts from Label, and PopupFrame combines
 * them all into a window. The helpers return references to components that belong to the created
 * object, so callers can go on setting fields or reach the object through gameObject().
 */
#include "ui/templates/TemplateKit.hpp"

#include "engine/ui/CanvasGroup.hpp"

namespace Zelk::Common::UI::Templates {

engine::GameObject& Element(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h) {
    auto& object = engine::GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = engine::Vector2(x, y);
    rect.sizeDelta = engine::Vector2(w, h);
    return object;
}

engine::RectTransform& Stretch(engine::GameObject& object) {
    // Accepts objects with or without a rectangle. Any position and size given earlier are
    // replaced, so callers pass zeros for elements they stretch.
    auto& rect = object.GetOrAddComponent<engine::RectTransform>();
    rect.StretchToParent();
    return rect;
}

engine::Image& Panel(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                     engine::Color color) {
    auto& image = Element(parent, name, x, y, w, h).AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                    int fontSize, engine::Color color, engine::TextAnchor alignment) {
    auto& text = Element(parent, name, x, y, w, h).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    // A caption is never the target of a press itself, so it doesn't get in the way of the button
    // image behind it.
    text.raycastTarget = false;
    return text;
}

engine::LocalizedText& TermLabel(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                                 float y, float w, float h, int fontSize, engine::Color color,
                                 engine::TextAnchor alignment) {
    auto& text = Label(parent, name, x, y, w, h, fontSize, color, alignment);
    auto& localized = text.gameObject().AddComponent<engine::LocalizedText>();
    localized.SetTerm(term);
    // Returns the LocalizedText, not the Text; callers that need the Text fetch it from the same
    // object.
    return localized;
}

PopupParts PopupFrame(engine::GameObject& root, float w, float h, const std::string& titleTerm) {
    Stretch(root);
    root.AddComponent<engine::CanvasGroup>();
    PopupParts parts;
    auto& bg = MakeButton(root, "_bg", 0, 0, 0, 0, kDim);
    Stretch(bg.gameObject());
    bg.transition = engine::Selectable::Transition::None;
    parts.bg = &bg;
    parts.window = &Panel(root, "window", 0, 0, w, h, kPanel).gameObject();
    // The title and close button follow the window's size. For w = 800 and h = 600 both are
    // centred on y 260, the title is 680 wide, and the button covers x 332..388, 12 units inside
    // the right edge.
    TermLabel(*parts.window, "title", titleTerm, 0, h / 2 - 40, w - 120, 56, 30, kTextLight);
    parts.close = &MakeButton(*parts.window, "_closeBtn", w / 2 - 40, h / 2 - 40, 56, 56, kCancel);
    return parts;
}

}  // namespace Zelk::Common::UI::Templates
