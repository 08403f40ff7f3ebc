/*
 * Ties the option popup's controls to the option store in a loop. A drag or click writes one whole
 * number under a key with SetOptionData, and the controls are redrawn from the option map when the
 * store raises OnUpdateOptionData. Start wires the listeners and then draws once from the stored
 * values. Logout runs apart from that loop: the request must be answered before the provider is
 * signed out, the connection is closed and the login scene loads.
 */
#include "screens/option/OptionContent.hpp"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/BuildSettings.hpp"
#include "engine/GameObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "login/providers/SocialLogin.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"

namespace Zelk {

namespace {

using Zelk::Common::Manager::DataManager;

// Goes by child order: child 0 is the look for true, child 1 the look for false. Further children
// are left as they are, and a missing child is skipped.
void ShowChild(engine::GameObject& parent, bool first) {
    const auto children = parent.Children();
    if (children.size() > 0) children[0]->SetActive(first);
    if (children.size() > 1) children[1]->SetActive(!first);
}

// Any stored value except 0 counts as on.
bool IsOn(const DataManager::OptionMap& options, const char* key) {
    const auto found = options.find(key);
    return found == options.end() || found->second != 0;
}

}  // namespace

// Rounding down means only a full slider stores 100: 0.999 gives 99, and 0.005 gives 0, which
// ShowVolume then draws as muted.
int OptionContent::VolumePercent(float value) { return static_cast<int>(std::floor(value * 100.0f)); }

engine::Task<void> OptionContent::Start() {
    // Services set before Start are kept. The link, logout and deletion handlers use this pointer
    // without a null check, so it is filled before they are bound.
    if (!actions) actions = OptionActions::Live();
    // A page's key is its position in pageParents, the same number the tab buttons pass to
    // ChangePage.
    for (std::size_t i = 0; i < pageParents.size(); ++i) pages[static_cast<int>(i)] = pageParents[i];
    auto* store = DataManager::Instance();
    if (store != nullptr) {
        // The callbacks capture a bare this, so they must not outlive the component; that is why
        // each goes through Bind.
        Bind(store->OnUpdateOptionData.SubscribeScoped([this](const OptionMap& options) { OnUpdateOptionData(options); }));
    }
    if (bgmSoundValueSlider) Bind(bgmSoundValueSlider->onValueChanged.AddListener([this](float v) { OnUpdateBGMVolume(v); }));
    if (bgmSoundOnOffBtn) Bind(bgmSoundOnOffBtn->onClick.AddListener([this] { OnClickBGMToggle(); }));
    if (sfxSoundValueSlider) Bind(sfxSoundValueSlider->onValueChanged.AddListener([this](float v) { OnUpdateSFXVolume(v); }));
    if (sfxSoundOnOffBtn) Bind(sfxSoundOnOffBtn->onClick.AddListener([this] { OnClickSFXToggle(); }));
    if (discordUrlBtn) {
        Bind(discordUrlBtn->onClick.AddListener([this] {
            const std::string url = engine::BuildSettings::GetString(kCommunityUrlSetting);
            if (url.empty()) {
                spdlog::warn("no community link is set in this build");
                return;
            }
            actions->OpenLink(url);
        }));
    }
    auto& settings = engine::SettingsStore::Instance();
    if (settings.HasKey(SocialLogin::kSocialTypeSetting)) {
        const int type = settings.GetInt(SocialLogin::kSocialTypeSetting);
        // The sign check comes before the cast, because a negative number would turn into a huge
        // index. With the four badges of the template, kinds 0 to 3 pass.
        if (type >= 0 && static_cast<std::size_t>(type) < loginTypeObj.size() && loginTypeObj[type]) {
            loginTypeObj[type]->SetActive(true);
        } else {
            spdlog::warn("the stored sign-in kind {} has no badge", type);
        }
    }
    if (logoutBtn) {
        Bind(logoutBtn->onClick.AddListener([this] { engine::FireAndForget(OnClickLogout(), "the logout"); }));
    }
    if (deleteAccountButton) Bind(deleteAccountButton->onClick.AddListener([this] { OnClickDeleteAccount(); }));
    // Draws the stored values now, so the popup does not wait for the first change to show them.
    if (store != nullptr) OnUpdateOptionData(store->OptionDatas());
    // There is no co_await in this function, so it is not a coroutine: all the wiring is done by
    // the time the empty task is returned.
    return {};
}

// prevIndex starts at 0, so page 0 must be the one that is visible when the popup opens.
// ChangePage(1) then hides page 0, shows page 1 and remembers 1; a second click on the same tab
// returns at once.
void OptionContent::ChangePage(int index) {
    if (index == prevIndex) return;
    if (auto found = pages.find(prevIndex); found != pages.end() && found->second) found->second->SetActive(false);
    if (auto found = pages.find(index); found != pages.end() && found->second) found->second->SetActive(true);
    prevIndex = index;
}

// Turns the stored percent back into a slider value: 29 becomes 0.29, and a missing key becomes
// 1.0, full volume.
void OptionContent::ShowVolume(engine::Slider* slider, const OptionMap& options, const char* key) {
    if (slider == nullptr) return;
    const auto found = options.find(key);
    const float v = found != options.end() ? static_cast<float>(found->second) / 100.0f : 1.0f;
    // A notifying setter would call the volume listener, which would write to the store again in
    // the middle of a redraw.
    slider->SetValueWithoutNotify(v);
    if (auto* handle = slider->handleRect.Get()) ShowChild(handle->gameObject(), v != 0);
    if (auto* fill = slider->fillRect.Get()) {
        // OnOffColor holds the sounding colour at 0 and the muted one at 1. Only the volume
        // decides here; the on/off key has no part in it.
        if (auto* image = fill->gameObject().GetComponent<engine::Image>()) image->color = OnOffColor[v == 0 ? 1 : 0];
    }
}

void OptionContent::ShowOnOff(engine::Button* button, const OptionMap& options, const char* key) {
    if (button != nullptr) ShowChild(button->gameObject(), IsOn(options, key));
}

// Redraws all four controls from the whole map, whichever key changed.
void OptionContent::OnUpdateOptionData(const OptionMap& options) {
    ShowVolume(bgmSoundValueSlider.Get(), options, kBGMVolume);
    ShowVolume(sfxSoundValueSlider.Get(), options, kSFXVolume);
    ShowOnOff(bgmSoundOnOffBtn.Get(), options, kBGMOnOff);
    ShowOnOff(sfxSoundOnOffBtn.Get(), options, kSFXOnOff);
}

void OptionContent::OnUpdateBGMVolume(float value) {
    if (auto* store = DataManager::Instance()) store->SetOptionData(kBGMVolume, VolumePercent(value));
}

void OptionContent::OnUpdateSFXVolume(float value) {
    if (auto* store = DataManager::Instance()) store->SetOptionData(kSFXVolume, VolumePercent(value));
}

void OptionContent::OnUpdateBGMOnOff(bool value) {
    if (auto* store = DataManager::Instance()) store->SetOptionData(kBGMOnOff, value ? 1 : 0);
}

void OptionContent::OnUpdateSFXOnOff(bool value) {
    if (auto* store = DataManager::Instance()) store->SetOptionData(kSFXOnOff, value ? 1 : 0);
}

// Works out the new state before writing: a stored 1 reads as on, so 0 is written; a stored 0
// becomes 1. The buttons are not touched here, they follow the store's update.
void OptionContent::Toggle(const char* key) {
    auto* store = DataManager::Instance();
    if (store == nullptr) return;
    const auto& options = store->OptionDatas();
    if (options.find(key) == options.end()) spdlog::info("{} is not stored yet; it reads as on", key);
    const bool turnOn = !IsOn(options, key);
    // Wrapping one side in std::string compares the text of the keys and not their addresses. Any
    // other key is treated as the effects switch.
    if (key == std::string(kBGMOnOff)) {
        OnUpdateBGMOnOff(turnOn);
    } else {
        OnUpdateSFXOnOff(turnOn);
    }
}

void OptionContent::OnClickBGMToggle() { Toggle(kBGMOnOff); }
void OptionContent::OnClickSFXToggle() { Toggle(kSFXOnOff); }

engine::Task<void> OptionContent::OnClickLogout() {
    if (loggingOut_) co_return;
    // Set before the first co_await, so a click that arrives while the answer is pending finds it.
    loggingOut_ = true;
    // Carries the result out of the try block. If the request throws, this stays false, LogOut is
    // skipped, and the flag is cleared so the button can be used again.
    bool answered = false;
    try {
        auto requesting = actions->RequestLogout();
        co_await requesting;
        answered = true;
    } catch (const std::exception& error) {
        spdlog::error("the logout was not answered: {}", error.what());
    }
    if (answered) {
        auto leaving = LogOut();
        co_await leaving;
    }
    loggingOut_ = false;
}

engine::Task<void> OptionContent::LogOut() { return LeaveGame(actions); }

// Static, with the services taken by value: the coroutine holds its own shared pointer and touches
// no member, so it can resume after the popup is gone. The login scene is loaded only once the
// disconnect has finished.
engine::Task<void> OptionContent::LeaveGame(std::shared_ptr<OptionActions> services) {
    // Not bound to the content: the road goes on to the login scene whatever closes meanwhile.
    services->SignOutProvider();
    services->ForgetProvider();
    auto disconnecting = services->Disconnect();
    co_await disconnecting;
    services->LoadLoginScene();
}

void OptionContent::OnClickDeleteAccount() {
    auto data = std::make_shared<Zelk::ModalUIData>();
    data->titleData = LocalizationData("UI/account_delete", {});
    data->contentsFieldData = LocalizationData("Message/account_delete", {});
    data->confirmData = LocalizationData("UI/common_confirm", {});
    data->cancelData = LocalizationData("UI/common_cancel", {});
    // Copies the services pointer instead of capturing this, so confirming does not depend on the
    // popup still being there.
    data->confirmCallback = [services = actions](ConfirmSource done) {
        services->RequestDeletion();
        done.TrySetResult(true);
    };
    data->cancelCallback = [] {};
    engine::FireAndForget(Zelk::Common::Extension::UIExtension::Open(data), "the account deletion dialog");
}

}  // namespace Zelk
