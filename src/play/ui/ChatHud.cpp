/*
 * Registers a builder for the chat panel and, on request, makes one instance of it under the HUD.
 * BuildChat creates the object tree and hands its parts to ChatView and ChatInputView through
 * their public handles, which those components read in Start and later. The layout class keeps the
 * scrolled content as tall as its lines. Templates have to be registered before the panel is
 * instantiated, and BuildChatHud keeps that order.
 */
#include "play/ui/ChatHud.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "play/ui/ChatInputView.hpp"
#include "play/ui/ChatView.hpp"
#include "play/ui/PlateTemplates.hpp"
#include "ui/templates/TemplateKit.hpp"
#include "ui/widgets/TextInputs.hpp"

namespace Zelk::Scene::Play::UI {

namespace {

using namespace Zelk::Common::UI::Templates;

// The log's full (stretched) height; collapsed it keeps the view's fixed 200.
constexpr float kLogWidth = 660;
constexpr float kLogHeight = 520;
constexpr float kInputHeight = 64;
constexpr float kBottom = 132;  // above the quick slots

// A vertical layout whose own height follows its lines, so the scroll view can reach the last.
class ChatLinesLayout : public engine::VerticalLayoutGroup {
public:
    void SetLayoutNow() override {
        float height = static_cast<float>(padding.vertical());
        int shown = 0;
        for (auto* child : RectChildren()) {
            height += child->rect().height;
            ++shown;
        }
        // There is one gap fewer than there are lines; the test keeps an empty list from
        // subtracting a gap.
        if (shown > 1) height += spacing * static_cast<float>(shown - 1);
        // sizeDelta.y equals the real height only because BuildChat gives the content equal top
        // and bottom anchors. The height is set before the base class arranges the lines, so they
        // are placed in the new rect.
        Self().sizeDelta = {Self().sizeDelta.x, height};
        VerticalLayoutGroup::SetLayoutNow();
    }
};

// Reuses a RectTransform the object already has, and returns it so the caller can set size and
// position in the same statement.
engine::RectTransform& Anchored(engine::GameObject& object, engine::Vector2 min, engine::Vector2 max, engine::Vector2 pivot) {
    auto& rect = object.GetOrAddComponent<engine::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.pivot = pivot;
    return rect;
}

void BuildChat(engine::GameObject& root) {
    auto& rootRect = Anchored(root, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    // 660 wide and 520 + 64 + 8 = 592 high: the log, the input line and a gap of 8 between them.
    rootRect.sizeDelta = {kLogWidth, kLogHeight + kInputHeight + 8};

    // The log: its top edge moves when it is stretched or collapsed.
    auto& log = engine::GameObject::Create("ChatView", &root);
    auto& logRect = Anchored(log, {0, 0}, {1, 0}, {0.5f, 0});
    logRect.anchoredPosition = {0, kInputHeight + 8};
    // Must be the full height: ChatView::Start measures this rect and takes off what exceeds its
    // fixedHeight, here 520 - 200 = 320.
    logRect.sizeDelta = {0, kLogHeight};
    log.AddComponent<engine::Image>().color = {0, 0, 0, 0.35f};
    auto& view = log.AddComponent<ChatView>();

    auto& scroll = engine::GameObject::Create("scrollView", &log);
    // Stretched with no inset, so the viewport follows the log's height. ChatView::ExpandChat
    // reads this zero sizeDelta.y in its scroll sum.
    Anchored(scroll, {0, 0}, {1, 1}, {0.5f, 0.5f}).sizeDelta = {0, 0};
    scroll.AddComponent<engine::RectMask>();
    auto& scrollRect = scroll.AddComponent<engine::ScrollRect>();
    scrollRect.vertical = true;
    auto& content = engine::GameObject::Create("Content", &scroll);
    // Hung from the viewport's top edge with the pivot there too, so the content grows downwards
    // and a positive y scrolls it up.
    auto& contentRect = Anchored(content, {0, 1}, {1, 1}, {0.5f, 1});
    // Leaves 12 free on each side; the height is filled in by ChatLinesLayout.
    contentRect.sizeDelta = {-24, 0};
    auto& lines = content.AddComponent<ChatLinesLayout>();
    lines.spacing = 2;
    lines.childControlWidth = true;
    lines.childForceExpandHeight = false;
    lines.padding.top = lines.padding.bottom = 6;
    scrollRect.content = &contentRect;
    view.scrollView = &scrollRect;
    view.chatPrefab = kChatLinePath;

    // The experience bar along the log's top edge, shown while the log is collapsed.
    auto& expBar = engine::GameObject::Create("expBarObj", &log);
    // Anchored to the log's top edge, so the bar moves with it when ChatView changes the height.
    auto& expRect = Anchored(expBar, {0, 1}, {1, 1}, {0.5f, 0});
    expRect.sizeDelta = {0, 10};
    expBar.AddComponent<engine::Image>().color = {0.1f, 0.1f, 0.12f, 0.9f};
    auto& fill = engine::GameObject::Create("expBarImage", &expBar);
    Anchored(fill, {0, 0}, {1, 1}, {0.5f, 0.5f}).sizeDelta = {0, 0};
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = {0.35f, 0.85f, 0.35f, 1};
    fillImage.type = engine::Image::Type::Filled;
    fillImage.fillMethod = engine::Image::FillMethod::Horizontal;
    // Empty until ChatView::Start sets the fill from the session.
    fillImage.SetFillAmount(0);
    view.expBarObj = &expBar;
    view.expBarImage = &fillImage;

    // The stretch button at the log's top right; flipped while stretched.
    auto& stretch = MakeButton(log, "stretchChatBtn", 0, 0, 56, 40, kHeader);
    // Replaces the placement MakeButton gave. The bottom edge sits 12 above the log, which clears
    // the bar of height 10.
    Anchored(stretch.gameObject(), {1, 1}, {1, 1}, {1, 0}).anchoredPosition = {0, 12};
    Label(stretch.gameObject(), "caption", 0, 0, 56, 40, 26, kTextLight).SetText("^");
    view.stretchChatBtn = &stretch;

    // The input line under the log.
    auto& line = engine::GameObject::Create("ChatInputView", &root);
    auto& lineRect = Anchored(line, {0, 0}, {1, 0}, {0.5f, 0});
    lineRect.sizeDelta = {0, kInputHeight};
    auto& input = line.AddComponent<ChatInputView>();
    auto& box = Panel(line, "inputField", 0, 0, kLogWidth, kInputHeight, kField);
    // The field shares the panel's object, so the whole box is its target graphic.
    auto& field = box.gameObject().AddComponent<SubmitInputField>();
    field.targetGraphic = &box;
    field.textComponent = &Label(box.gameObject(), "Text", 0, 0, kLogWidth - 30, kInputHeight - 8, 26, kTextDark,
                                 engine::TextAnchor::MiddleLeft);
    auto& placeholder = TermLabel(box.gameObject(), "Placeholder", "UI/chat_input", 0, 0, kLogWidth - 30, kInputHeight - 8, 26,
                                  engine::Color(0.45f, 0.45f, 0.5f, 1), engine::TextAnchor::MiddleLeft);
    // TermLabel hands back the localized label, while the field needs the Text component on the
    // same object.
    field.placeholder = placeholder.gameObject().GetComponent<engine::Text>();
    input.inputField = &field;
}

}  // namespace

void RegisterChatHudTemplate() { engine::Resources::RegisterTemplate(kChatHudPath, BuildChat); }

// Returns the ChatView found on the log, which is a child of the instantiated root.
ChatView* BuildChatHud(engine::GameObject& hud) {
    RegisterChatHudTemplate();
    RegisterPlateTemplates();
    engine::GameObject* chat = engine::Resources::Instantiate(kChatHudPath, &hud);
    if (chat == nullptr) return nullptr;
    // The template is anchored at the bottom centre, so only the lift above the quick slots is set
    // here.
    if (auto* rect = chat->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, kBottom};
    return chat->GetComponentInChildren<ChatView>(true);
}

}  // namespace Zelk::Scene::Play::UI
