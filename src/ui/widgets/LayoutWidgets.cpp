/*
 * Implements independent widgets that size a grid, type out text, fit an illustration, open popups
 * and replace text. Most of the work happens in Awake or on a direct call; the grid and the text
 * writer also run coroutines that outlast the call that starts them. The text writer uses a
 * generation counter to retire older runs.
 */
#include "ui/widgets/LayoutWidgets.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Common::UI {

void AutoExpandGridLayout::Awake() {
    gridLayout = gameObject().GetComponent<engine::GridLayoutGroup>();
    engine::FireAndForget(Settle(), "AutoExpandGridLayout");
}

engine::Task<void> AutoExpandGridLayout::Settle() {
    // The rect's width is read only after the frame has ended, so that layout can give it its size
    // first.
    co_await engine::EndOfFrame();
    RecalculateGridLayout();
}

void AutoExpandGridLayout::RecalculateGridLayout() {
    if (!gridLayout || amountPerRow <= 0) return;
    gridLayout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const float width = rect != nullptr ? rect->Size().x : 0.0f;
    // What is left after the padding and the gaps between cells is shared equally. A width of 340,
    // padding of 10 on each side, spacing of 10 and 3 per row give (340 - 20 - 20) / 3 = 100.
    const float side = (width - static_cast<float>(gridLayout->padding.left) - static_cast<float>(gridLayout->padding.right) -
                        gridLayout->spacing.x * static_cast<float>(amountPerRow - 1)) /
                       static_cast<float>(amountPerRow);
    gridLayout->cellSize = engine::Vector2(side, side);
}

}  // namespace Zelk::Common::UI

void AutoTextWriter::Awake() { text = gameObject().GetComponent<engine::Text>(); }

void AutoTextWriter::SetText(std::string newText) {
    targetText = std::move(newText);
    // The new number retires a run still waiting in its delay: it wakes, sees the mismatch and
    // stops without adding to the new text.
    engine::FireAndForget(Write(++generation_), "AutoTextWriter");
}

void AutoTextWriter::Skip() {
    // Retires the current run before the full text is shown, so it cannot append more characters
    // afterwards.
    ++generation_;
    isWriting = false;
    if (text) text->SetText(targetText);
}

engine::Task<void> AutoTextWriter::Write(int generation) {
    isWriting = true;
    if (text) text->SetText("");
    for (size_t i = 0; i < targetText.size(); ++i) {
        if (generation != generation_) co_return;
        // One character: a UTF-8 lead byte and its continuation bytes.
        size_t end = i + 1;
        while (end < targetText.size() && (static_cast<unsigned char>(targetText[end]) & 0xC0) == 0x80) ++end;
        if (text) text->SetText(text->text() + targetText.substr(i, end - i));
        // Leaves i on the character's last byte, so the loop's increment lands on the next lead
        // byte: a 3-byte character at 0 gives end 3, i 2, then 3.
        i = end - 1;
        co_await engine::Delay(delay);
    }
    // A retired run must not clear the flag that its successor has set.
    if (generation == generation_) isWriting = false;
}

namespace Zelk {

engine::Vector2 IllustFitter::SizeFor(float screenWidth, float screenHeight) {
    // A zero height would divide by zero, so it is treated as the 0.75 ratio, which gives the
    // smallest size.
    const float r = screenHeight > 0 ? screenWidth / screenHeight : minRatio;
    // minRatio is the larger number, so both differences are negative and t grows as the screen
    // gets narrower. A ratio of 0.65625 gives t = 0.5, height 2376 and width 1188; ratios beyond
    // either end are clamped.
    const float t = std::clamp((r - minRatio) / (maxRatio - minRatio), 0.0f, 1.0f);
    const float h = minHeight + (maxHeight - minHeight) * t;
    return engine::Vector2(0.5f * h, h);
}

void IllustFitter::Awake() {
    if (!illustImage) return;
    const auto screen = engine::Canvas::ScreenSize();
    illustImage->rectTransform().sizeDelta = SizeFor(screen.x, screen.y);
}

}  // namespace Zelk

void InteractiveUI::Awake() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (interactiveButton) Bind(interactiveButton->onClick.AddListener([this] { Interactive(); }));
}

void InteractiveUI::Init(Zelk::Common::Data::UIType type, engine::Vector2 targetPosition, engine::Vector2 offset) {
    uiType = type;
    if (rectTransform) rectTransform->SetWorldPosition(engine::Vector2(targetPosition.x + offset.x, targetPosition.y + offset.y));
}

void InteractiveUI::Interactive() {
    // This type is also the field's default, so a button that was never given another type opens
    // nothing.
    if (uiType == Zelk::Common::Data::UIType::ServerSelectPopup) return;
    engine::FireAndForget(Zelk::Common::Extension::UIExtension::OpenPopup(uiType), "InteractiveUI");
}

void TextReplacer::ReplaceText() {
    for (auto& label : textContents) {
        if (!label || targetText.empty()) continue;
        std::string value = label->text();
        // The search resumes after the inserted text. Replacing "a" with "aa" would otherwise find
        // its own output again and never end.
        for (size_t at = value.find(targetText); at != std::string::npos; at = value.find(targetText, at + replaceText.size())) {
            value.replace(at, targetText.size(), replaceText);
        }
        label->SetText(value);
        spdlog::info("{}", value);
        spdlog::info("Text Replaced");
    }
}
