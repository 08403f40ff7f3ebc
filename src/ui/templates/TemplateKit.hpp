#pragma once
// Small builders for the templates made in code. Positions are offsets of an element's centre
// from its parent's centre, in canvas units; every object a component's field refers to is
// named after that field, so scripts can find it.

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Common::UI::Templates {

// The kit's colours.
inline constexpr engine::Color kDim{0, 0, 0, 0.55f};
inline constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1};
inline constexpr engine::Color kHeader{0.24f, 0.3f, 0.46f, 1};
inline constexpr engine::Color kConfirm{0.2f, 0.55f, 0.95f, 1};
inline constexpr engine::Color kCancel{0.45f, 0.47f, 0.52f, 1};
inline constexpr engine::Color kField{0.95f, 0.95f, 0.97f, 1};
inline constexpr engine::Color kTextLight{1, 1, 1, 1};
inline constexpr engine::Color kTextDark{0.1f, 0.1f, 0.12f, 1};
inline constexpr engine::Color kError{1, 0.4f, 0.35f, 1};

// A child with a centred rectangle.
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h);
// The element stretched over its parent.
engine::RectTransform& Stretch(engine::GameObject& object);
engine::Image& Panel(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                     engine::Color color);
engine::Text& Label(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
                    int fontSize, engine::Color color, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A label bound to a localisation term.
engine::LocalizedText& TermLabel(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                                 float y, float w, float h, int fontSize, engine::Color color,
                                 engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// The frame of a screen popup, built on its root: stretched over the screen with a canvas
// group, the dimmed background "_bg" that closes it, the centred "window" panel with its title
// term and the close button "_closeBtn". The caller hands the two buttons to its popup.
struct PopupParts {
    engine::Button* bg = nullptr;
    engine::Button* close = nullptr;
    engine::GameObject* window = nullptr;
};
PopupParts PopupFrame(engine::GameObject& root, float w, float h, const std::string& titleTerm);

// A button of type B with a background image; its caption is `captionName` bound to `term`.
template <class B = engine::Button>
B& MakeButton(engine::GameObject& parent, const std::string& name, float x, float y, float w, float h,
              engine::Color color) {
    auto& image = Panel(parent, name, x, y, w, h, color);
    auto& button = image.gameObject().AddComponent<B>();
    button.targetGraphic = &image;
    return button;
}

}  // namespace Zelk::Common::UI::Templates
