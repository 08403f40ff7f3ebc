/*
 * Builds the reusable widgets and registers them under the paths that WidgetTemplatePaths lists.
 * Each builder gets a root object, adds the components, and fills in their fields and lists so
 * that the widget works without further wiring. The animated widgets use components declared in
 * SequenceInfo.hpp, which need their canvasGroup set to have something to fade. The path list and
 * the builder table are matched by position alone.
 */
#include "engine/Resources.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "ui/templates/TemplateKit.hpp"
#include "ui/templates/UITemplates.hpp"
#include "ui/tween/SequenceInfo.hpp"
#include "ui/tween/UIAnim_CommonButton.hpp"
#include "ui/widgets/LayoutWidgets.hpp"
#include "ui/widgets/PageGroup.hpp"
#include "ui/widgets/TabView.hpp"

namespace Zelk::Common::UI::Templates {

namespace {

// A pressable button that shrinks while held.
void BuildButton(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = engine::Vector2(260, 80);
    auto& image = root.AddComponent<engine::Image>();
    image.color = kConfirm;
    auto& button = root.AddComponent<Zelk::ExtendedButton>();
    button.targetGraphic = &image;
    // Selects the animation kind; the component that carries it out is added below and needs the
    // button's own rectangle as a target.
    button.uiAnimationType = Zelk::UIAnimationButton::UIAnim_CommonButton;
    auto& anim = root.AddComponent<Zelk::UIAnim_CommonButton>();
    anim.targets.push_back(&rect);
    TermLabel(root, "caption", "UI/common_confirm", 0, 0, 260, 80, 30, kTextLight);
}

// Two tabs (quest, party) over their contents.
void BuildTabView(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(720, 480);
    auto& view = root.AddComponent<Zelk::TabView>();
    const char* terms[] = {"UI/tab_quest", "UI/tab_party"};
    // Each pass builds one tab and its contents, and pushes both, so tabObjects[i] and contents[i]
    // belong together. The count must equal the number of terms above.
    for (int i = 0; i < 2; ++i) {
        const std::string index = std::to_string(i);
        // The tabs are centred on x -180 and 180, which leaves 20 units between them. They cover y
        // 164..236, just above the contents at -240..160.
        auto& tabImage = Panel(root, "tabObjects" + index, -180 + 360.0f * static_cast<float>(i), 200, 340, 72, kCancel);
        auto& tab = tabImage.gameObject().AddComponent<Zelk::TabObject>();
        tab.button = &tabImage.gameObject().AddComponent<engine::Button>();
        tab.button->targetGraphic = &tabImage;
        // The highlight has the tab's full size, so it is created before the icons and the
        // caption, which have to lie over it.
        auto& active = Panel(tabImage.gameObject(), "activeImage", 0, 0, 340, 72, kHeader);
        active.raycastTarget = false;
        tab.activeImage = &active;
        // Both icons occupy the same spot, as they stand for the two states of one tab.
        tab.deactiveIcon = &Panel(tabImage.gameObject(), "deactiveIcon", -140, 0, 28, 28, kField);
        tab.activeIcon = &Panel(tabImage.gameObject(), "activeIcon", -140, 0, 28, 28, kConfirm);
        TermLabel(tabImage.gameObject(), "caption", terms[i], 20, 0, 280, 64, 28, kTextLight);
        view.tabObjects.push_back(&tab);
        auto& content = Panel(root, "contents" + index, 0, -40, 720, 400, kPanel).gameObject();
        auto& fade = content.AddComponent<Zelk::UIAnim_TabContents>();
        // The group sits on the contents' own object, so a fade takes in the panel and everything
        // inside it.
        fade.canvasGroup = &content.AddComponent<engine::CanvasGroup>();
        TermLabel(content, "caption", terms[i], 0, 0, 680, 64, 30, kTextLight);
        view.contents.push_back(&fade);
    }
}

// Three page buttons, the first selected.
void BuildPageGroup(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(400, 80);
    auto& group = root.AddComponent<Zelk::PageGroup>();
    for (int i = 0; i < 3; ++i) {
        // The centres are x -130, 0 and 130; with a width of 110 that leaves 20 units between
        // pages, and the row covers -185..185 of the 400.
        auto& page = MakeButton<Zelk::ExtendedButton>(root, "pages" + std::to_string(i), -130 + 130.0f * static_cast<float>(i), 0,
                                                      110, 72, kPanel);
        // The two state images fill the button and overlap each other. The number is created after
        // them so that it stays readable over either.
        Panel(page.gameObject(), "selected", 0, 0, 110, 72, kConfirm).raycastTarget = false;
        Panel(page.gameObject(), "unselected", 0, 0, 110, 72, kCancel).raycastTarget = false;
        // Page numbers count from 1 while the list counts from 0, so pages[0] shows "1".
        Label(page.gameObject(), "number", 0, 0, 110, 72, 30, kTextLight).SetText(std::to_string(i + 1));
        group.pages.push_back(&page);
    }
}

// A warning banner that pops in and out.
void BuildWarningMessage(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(900, 96);
    auto& banner = root.AddComponent<Zelk::UIAnim_WarningMessage>();
    // The group has to be on the root: UIAnim_WarningMessage takes the rectangle it scales from
    // this group's object, so image and message scale together.
    banner.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    auto& image = root.AddComponent<engine::Image>();
    image.color = kError;
    TermLabel(root, "message", "Message/network_error_not_reachable", 0, 0, 860, 88, 32, kTextLight);
}

// A block that fades in and out while something loads.
void BuildBlockLoading(engine::GameObject& root) {
    auto& block = root.AddComponent<Zelk::UIAnim_BlockLoading>();
    // On the root, the group fades the dim image added below along with anything a screen puts
    // inside the block.
    block.canvasGroup = &root.AddComponent<engine::CanvasGroup>();
    Stretch(root);
    root.AddComponent<engine::Image>().color = kDim;
}

// A label that writes itself out, and a label that blinks.
void BuildAutoText(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(900, 200);
    // Set up before the AutoTextWriter that shares its object. It gets a size and colour but no
    // words here.
    auto& text = root.AddComponent<engine::Text>();
    text.fontSize = 30;
    text.color = kTextLight;
    root.AddComponent<AutoTextWriter>();
    // A separate child with its own animation component, so its blinking leaves the main text
    // alone.
    auto& blink = TermLabel(root, "fadeText", "UI/login_tap_screen", 0, -80, 900, 48, 28, kTextLight);
    blink.gameObject().AddComponent<Zelk::UIAnim_FadeText>();
}

// A grid of square cells that fill its width.
void BuildGrid(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = engine::Vector2(600, 400);
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid.spacing = engine::Vector2(10, 10);
    // Left and right padding take 20 of the 600 units, leaving 580 for the cells and the 10-unit
    // gaps between them.
    grid.padding.left = 10;
    grid.padding.right = 10;
    root.AddComponent<Zelk::Common::UI::AutoExpandGridLayout>();
    // The 100 x 100 is only a starting size, since the grid sizes its children itself.
    for (int i = 0; i < 6; ++i) Panel(root, "cell" + std::to_string(i), 0, 0, 100, 100, kCancel);
}

}  // namespace

std::vector<std::string> WidgetTemplatePaths() {
    return {"Prefabs/UI/Widget/ExtendedButton", "Prefabs/UI/Widget/TabView",      "Prefabs/UI/Widget/PageGroup",
            "Prefabs/UI/Widget/WarningMessage", "Prefabs/UI/Widget/BlockLoading", "Prefabs/UI/Widget/AutoTextWriter",
            "Prefabs/UI/Widget/AutoExpandGridLayout"};
}

void RegisterWidgetTemplates() {
    const auto paths = WidgetTemplatePaths();
    // The order must match WidgetTemplatePaths entry by entry: index 5, for example, pairs the
    // AutoTextWriter path with BuildAutoText.
    const engine::TemplateBuilder builders[] = {BuildButton,    BuildTabView,  BuildPageGroup, BuildWarningMessage,
                                                BuildBlockLoading, BuildAutoText, BuildGrid};
    // The loop runs over the paths, so a path added without a builder would read past the end of
    // the array.
    for (size_t i = 0; i < paths.size(); ++i) engine::Resources::RegisterTemplate(paths[i], builders[i]);
}

}  // namespace Zelk::Common::UI::Templates
