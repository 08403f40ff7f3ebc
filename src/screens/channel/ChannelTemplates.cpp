// The channel widgets' templates, built in code: the HUD label with its change button, and the
// popup with its list and rows of four load-band status objects.

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "screens/channel/ChannelChangePopup.hpp"
#include "screens/channel/ChannelInfoCell.hpp"
#include "screens/channel/ChannelUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr float kWindowW = 640;
constexpr float kWindowH = 560;
constexpr float kRowW = 580;
constexpr float kRowH = 72;
constexpr engine::Color kRow{0.22f, 0.25f, 0.33f, 1};
// Indexed by load band, so the order must match kStatusTerms and the numbers LoadBand returns:
// index 0 is the emptiest channel.
constexpr engine::Color kBands[4] = {
    {0.3f, 0.8f, 0.4f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.95f, 0.55f, 0.2f, 1}, {0.9f, 0.25f, 0.25f, 1}};
constexpr engine::Color kMarker{0.98f, 0.78f, 0.25f, 1};

// Builds one row and hands its parts to the cell's handles. The channel's own values come later,
// through SetData.
ChannelInfoCell& BuildRow(engine::GameObject& parent) {
    auto& object = Element(parent, "channelRow", 0, 0, kRowW, kRowH);
    auto& cell = object.AddComponent<ChannelInfoCell>();
    auto& button = MakeButton(object, "button", 0, 0, kRowW, kRowH, kRow);
    cell.button = &button;
    // The x position works out as -580 / 2 + 70 = -220; the marker below gets 580 / 2 - 40 = 250.
    cell.nameText = &Label(object, "nameText", -kRowW / 2 + 70, 0, 100, kRowH - 8, 30, kTextLight);
    for (int band = 0; band < 4; ++band) {
        auto& status = Panel(object, "statusImages" + std::to_string(band), 60, 0, 28, 28, kBands[band]).gameObject();
        // All four start hidden, so no band shows before SetData picks one. The push order
        // matters, since SetData compares the index in statusImages with the band.
        status.SetActive(false);
        cell.statusImages.emplace_back(&status);
    }
    cell.statusText = &TermLabel(object, "statusText", ChannelInfoCell::kStatusTerms[0], 170, 0, 180, kRowH - 8, 24,
                                 kTextLight);
    auto& marker = Panel(object, "currentObject", kRowW / 2 - 40, 0, 24, 24, kMarker).gameObject();
    marker.SetActive(false);
    cell.currentObject = &marker;
    return cell;
}

void BuildPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<ChannelChangePopup>();
    const auto frame = PopupFrame(root, kWindowW, kWindowH, "UI/channel_change");
    popup._bg = frame.bg;
    popup._closeBtn = frame.close;
    auto& window = *frame.window;
    // The list is 560 - 120 = 440 high. Five rows of 72 with gaps of 8 take 392, six would take
    // 472.
    auto& content = Element(window, "content", 0, -30, kRowW, kWindowH - 120);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    popup.content = &content;
    // Stores the builder function, not a finished row, so no row exists until it is called with a
    // parent.
    popup.rowTemplate = BuildRow;
}

void BuildLabel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().sizeDelta = {220, 64};
    auto& widget = root.AddComponent<ChannelUI>();
    widget.channelText = &Label(root, "channelText", -40, 0, 120, 56, 28, kTextLight);
    widget.changeButton = &MakeButton(root, "changeButton", 70, 0, 80, 56, kConfirm);
    TermLabel(widget.changeButton->gameObject(), "caption", "UI/channel_change_short", 0, 0, 76, 52, 20, kTextLight);
}

}  // namespace

// Registers the popup and the HUD label together; ChannelUI::RegisterTemplate forwards here, so
// calling either one covers both paths.
void ChannelChangePopup::RegisterTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/ChannelChangePopup", BuildPopup);
    engine::Resources::RegisterTemplate(ChannelUI::kTemplatePath, BuildLabel);
}

void ChannelUI::RegisterTemplate() { ChannelChangePopup::RegisterTemplates(); }

}  // namespace Zelk::Screens
