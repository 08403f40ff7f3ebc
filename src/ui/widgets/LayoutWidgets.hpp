#pragma once
// Small layout and text widgets:
// - AutoExpandGridLayout: square grid cells that fill the row's width;
// - AutoTextWriter: writes its text one character every `delay` ms, Skip shows it all;
// - IllustFitter: a full-height illustration sized by the screen's aspect ratio;
// - InteractiveUI: a world-anchored button that opens a popup by screen type;
// - ToolTipField, RenderInsideSafeArea, TextReplacer: a field caption, a safe-area marker and
//   a text replacer.

#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/GridLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "ui/data/Enums.hpp"

namespace Zelk::Common::UI {

class AutoExpandGridLayout : public engine::Component {
public:
    int amountPerRow = 3;
    engine::Handle<engine::GridLayoutGroup> gridLayout;

    void RecalculateGridLayout();

protected:
    void Awake() override;
    engine::Task<void> Settle();
};

}  // namespace Zelk::Common::UI

class AutoTextWriter : public engine::Component {
public:
    int delay = 50;
    std::string targetText;
    bool isWriting = false;
    engine::Handle<engine::Text> text;

    void SetText(std::string newText);
    void Skip();

protected:
    void Awake() override;

private:
    engine::Task<void> Write(int generation);
    int generation_ = 0;
};

namespace Zelk {

class IllustFitter : public engine::Component {
public:
    static constexpr float minRatio = 0.75f;
    static constexpr float maxRatio = 0.5625f;
    static constexpr float minHeight = 2160;
    static constexpr float maxHeight = 2592;

    engine::Handle<engine::Image> illustImage;

    // The illustration's (width, height) on a screen of that size.
    static engine::Vector2 SizeFor(float screenWidth, float screenHeight);

protected:
    void Awake() override;
};

class RenderInsideSafeArea : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rectTransform;
};

}  // namespace Zelk

class InteractiveUI : public engine::Component {
public:
    engine::Handle<engine::Button> interactiveButton;
    engine::Handle<engine::RectTransform> rectTransform;
    Zelk::Common::Data::UIType uiType = Zelk::Common::Data::UIType::ServerSelectPopup;

    void Init(Zelk::Common::Data::UIType type, engine::Vector2 targetPosition, engine::Vector2 offset);
    void Interactive();

protected:
    void Awake() override;
};

struct ToolTipField {
    std::string tooltipText;
    explicit ToolTipField(std::string text) : tooltipText(std::move(text)) {}
};

class TextReplacer : public engine::Component {
public:
    std::string targetText;
    std::string replaceText;
    std::vector<engine::Handle<engine::Text>> textContents;

    void ReplaceText();
};
