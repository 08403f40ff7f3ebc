// The option popup's and the menu option button's templates, built in code: two pages (sound,
// account), volume sliders whose handles hold the sounding and muted looks, on/off buttons with
// the on and off looks, one badge per sign-in kind, and the link, logout and deletion buttons.

#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "screens/option/Menu_Option.hpp"
#include "screens/option/OptionSettingUI.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk {

namespace {

using namespace Zelk::Common::UI::Templates;

constexpr float kWindowW = 900;
constexpr float kWindowH = 600;
// 80 less than the window's width, which leaves 40 on each side of a centred page.
constexpr float kPageW = 820;
constexpr float kPageH = 420;
constexpr engine::Color kTrack{0.3f, 0.32f, 0.38f, 1};
constexpr engine::Color kOn{0.3f, 0.8f, 0.4f, 1};
constexpr engine::Color kOff{0.55f, 0.55f, 0.58f, 1};
// Shares its index with kBadgeNames, and that index is the sign-in kind OptionContent::Start reads
// from the settings: 2 is the guest badge. Reordering either array would show the wrong badge for
// a stored kind.
constexpr engine::Color kBadges[4] = {
    {0.23f, 0.35f, 0.6f, 1}, {0.86f, 0.3f, 0.25f, 1}, {0.5f, 0.5f, 0.55f, 1}, {0.1f, 0.1f, 0.1f, 1}};
const char* const kBadgeNames[4] = {"Facebook", "Google", "Guest", "Apple"};

// The slider goes on the track's own object, while the fill and the handle sit in areas below it
// and are handed over as rects.
engine::Slider& VolumeSlider(engine::GameObject& parent, const std::string& name, float y) {
    auto& track = Panel(parent, name, 20, y, 420, 24, kTrack);
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    auto& fillArea = Element(track.gameObject(), "Fill Area", 0, 0, 420, 24);
    // The slider anchors the fill from the left edge to the value and the handle at the value,
    // so their sizes are what they add to their anchors: none for the fill, the handle's own.
    auto& fill = Panel(fillArea, "Fill", 0, 0, 0, 0, kConfirm);
    // ShowVolume follows this rect to its object and tints the Image it finds there.
    slider.fillRect = fill.gameObject().GetComponent<engine::RectTransform>();
    // 400 wide against the track's 420, so with both centred the handle's middle stops 10 short of
    // either end.
    auto& handleArea = Element(track.gameObject(), "Handle Slide Area", 0, 0, 400, 24);
    auto& handle = Element(handleArea, "Handle", 0, 0, 40, 16);
    // The order of these two panels matters: ShowChild takes child 0 of the handle as sounding and
    // child 1 as muted.
    Panel(handle, "sounding", 0, 0, 40, 40, kTextLight);
    Panel(handle, "muted", 0, 0, 40, 40, kOff).gameObject().SetActive(false);
    slider.handleRect = handle.GetComponent<engine::RectTransform>();
    slider.targetGraphic = &track;
    return slider;
}

engine::Button& OnOffButton(engine::GameObject& parent, const std::string& name, float y) {
    auto& button = MakeButton(parent, name, 330, y, 120, 48, kCancel);
    // "on" is built before "off" because ShowChild picks by position. Each caption hangs below its
    // panel, so it appears and disappears with it and adds no child to the button itself.
    TermLabel(Panel(button.gameObject(), "on", 0, 0, 116, 44, kOn).gameObject(), "caption", "UI/option_on", 0, 0, 110, 40,
              22, kTextLight);
    auto& off = Panel(button.gameObject(), "off", 0, 0, 116, 44, kOff).gameObject();
    TermLabel(off, "caption", "UI/option_off", 0, 0, 110, 40, 22, kTextLight);
    // Starts in the on look, which is also how a missing key reads.
    off.SetActive(false);
    return button;
}

// Builds the object tree and fills the handles OptionContent::Start reads. Start skips an empty
// button or slider handle without a word, so a control left unassigned here would be drawn but do
// nothing.
void BuildOptionPopup(engine::GameObject& root) {
    auto& popup = root.AddComponent<OptionSettingUI>();
    const auto frame = PopupFrame(root, kWindowW, kWindowH, "UI/option_title");
    popup._bg = frame.bg;
    popup._closeBtn = frame.close;
    auto& window = *frame.window;

    auto& object = Element(window, "optionContent", 0, -20, kPageW, kWindowH - 100);
    auto& content = object.AddComponent<OptionContent>();
    popup.optionContent = &content;
    // Measured from centres, the tabs sit at 420 / 2 + 10 = 220 and reach down to 195, while the
    // pages at -30 reach up to 180, leaving a gap of 15.
    auto& tabs = Element(object, "tabs", 0, kPageH / 2 + 10, kPageW, 50);
    auto& sound = Element(object, "soundPage", 0, -30, kPageW, kPageH);
    auto& account = Element(object, "accountPage", 0, -30, kPageW, kPageH);
    // Only the sound page is visible at first, in line with prevIndex starting at 0.
    account.SetActive(false);
    // The order here sets the page numbers and must match tabTerms below: 0 is sound, 1 is
    // account.
    content.pageParents = {&sound, &account};
    const char* tabTerms[2] = {"UI/option_sound", "UI/option_account"};
    for (int i = 0; i < 2; ++i) {
        // The two tabs land at -120 and 120; being 220 wide, they leave 20 between them.
        auto& tab = MakeButton(tabs, "pageBtn" + std::to_string(i), -120 + 240.0f * i, 0, 220, 46, kHeader);
        TermLabel(tab.gameObject(), "caption", tabTerms[i], 0, 0, 210, 42, 22, kTextLight);
        // The listener keeps a handle and asks it for the content on each click, so a click does
        // nothing once the handle yields null. The index is captured by value because the loop
        // variable ends with the loop.
        engine::Handle<OptionContent> target(&content);
        tab.onClick.AddListener([target, i] {
            if (auto* c = target.Get()) c->ChangePage(i);
        });
    }

    TermLabel(sound, "bgmLabel", "UI/option_bgm", -300, 80, 200, 40, 24, kTextLight);
    content.bgmSoundValueSlider = &VolumeSlider(sound, "bgmSoundValueSlider", 80);
    content.bgmSoundOnOffBtn = &OnOffButton(sound, "bgmSoundOnOffBtn", 80);
    TermLabel(sound, "sfxLabel", "UI/option_sfx", -300, -20, 200, 40, 24, kTextLight);
    content.sfxSoundValueSlider = &VolumeSlider(sound, "sfxSoundValueSlider", -20);
    content.sfxSoundOnOffBtn = &OnOffButton(sound, "sfxSoundOnOffBtn", -20);

    // All four badges are built at the same spot and hidden. Start shows at most one of them, and
    // with no stored kind the spot stays empty.
    for (int i = 0; i < 4; ++i) {
        auto& badge = Panel(account, "loginTypeObj" + std::to_string(i), -250, 140, 200, 48, kBadges[i]).gameObject();
        Label(badge, "name", 0, 0, 190, 44, 22, kTextLight).SetText(kBadgeNames[i]);
        badge.SetActive(false);
        content.loginTypeObj.emplace_back(&badge);
    }
    // The three account buttons are 56 high and stand 80 apart, at 60, -20 and -100, so 24 is left
    // between them.
    content.discordUrlBtn = &MakeButton(account, "discordUrlBtn", 0, 60, 320, 56, kHeader);
    TermLabel(content.discordUrlBtn->gameObject(), "caption", "UI/option_community", 0, 0, 310, 52, 22, kTextLight);
    content.logoutBtn = &MakeButton(account, "logoutBtn", 0, -20, 320, 56, kConfirm);
    TermLabel(content.logoutBtn->gameObject(), "caption", "UI/option_logout", 0, 0, 310, 52, 22, kTextLight);
    content.deleteAccountButton = &MakeButton(account, "deleteAccountButton", 0, -100, 320, 56, kError);
    TermLabel(content.deleteAccountButton->gameObject(), "caption", "UI/account_delete", 0, 0, 310, 52, 22, kTextLight);
}

void BuildMenuOption(engine::GameObject& root) {
    // The same 80 by 80 as the button below, so the button fills the root.
    root.AddComponent<engine::RectTransform>().sizeDelta = {80, 80};
    auto& menu = root.AddComponent<Menu_Option>();
    menu.button = &MakeButton(root, "button", 0, 0, 80, 80, kHeader);
    TermLabel(menu.button->gameObject(), "caption", "UI/option_title", 0, 0, 76, 76, 18, kTextLight);
}

}  // namespace

// Both builders fill a root they are given and are private to this file, so these two paths are
// the way to reach them.
void OptionSettingUI::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kTemplatePath, BuildOptionPopup);
    engine::Resources::RegisterTemplate(Menu_Option::kTemplatePath, BuildMenuOption);
}

}  // namespace Zelk
