#pragma once
// The option popup's content: music and effect volume and on/off, the sign-in provider's
// badge, the community link, logout and account deletion. It follows the option store from
// start to destruction.
//
// Volumes are stored as whole percents, floor(slider value x 100) computed in single
// precision (0.29 stores 29). A missing on/off key reads as on, as the sound player plays it,
// so the first toggle of a fresh device turns the sound off.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "screens/option/OptionActions.hpp"

namespace Zelk {

class OptionContent : public engine::Component {
public:
    using OptionMap = Zelk::Common::Manager::DataManager::OptionMap;

    static constexpr const char* kBGMVolume = "BGMVolume";
    static constexpr const char* kBGMOnOff = "BGMOnOff";
    static constexpr const char* kSFXVolume = "SFXVolume";
    static constexpr const char* kSFXOnOff = "SFXOnOff";
    // The build setting with the community link.
    static constexpr const char* kCommunityUrlSetting = "communityUrl";

    // The stored whole percent of a slider value.
    static int VolumePercent(float value);

    std::map<int, engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<engine::GameObject>> pageParents;
    engine::Handle<engine::Slider> bgmSoundValueSlider;
    engine::Handle<engine::Button> bgmSoundOnOffBtn;
    engine::Handle<engine::Slider> sfxSoundValueSlider;
    engine::Handle<engine::Button> sfxSoundOnOffBtn;
    engine::Handle<engine::Button> discordUrlBtn;
    std::vector<engine::Handle<engine::GameObject>> loginTypeObj;
    engine::Handle<engine::Button> logoutBtn;
    engine::Handle<engine::Button> deleteAccountButton;
    engine::Color OnOffColor[2] = {{62 / 255.0f, 175 / 255.0f, 251 / 255.0f, 1}, {173 / 255.0f, 184 / 255.0f, 216 / 255.0f, 1}};
    int prevIndex = 0;

    // The services it acts on (the live ones unless a test sets its own before start).
    std::shared_ptr<OptionActions> actions;

    void ChangePage(int index);
    void OnUpdateOptionData(const OptionMap& options);
    void OnUpdateBGMVolume(float value);
    void OnUpdateSFXVolume(float value);
    void OnUpdateBGMOnOff(bool value);
    void OnUpdateSFXOnOff(bool value);
    void OnClickBGMToggle();
    void OnClickSFXToggle();
    // The logout exchange and, on its answer, LogOut; a second click meanwhile is ignored.
    engine::Task<void> OnClickLogout();
    engine::Task<void> LogOut();
    void OnClickDeleteAccount();

protected:
    // The store subscription and the control listeners are bound to the component.
    engine::Task<void> Start() override;

private:
    static engine::Task<void> LeaveGame(std::shared_ptr<OptionActions> services);
    void ShowVolume(engine::Slider* slider, const OptionMap& options, const char* key);
    void ShowOnOff(engine::Button* button, const OptionMap& options, const char* key);
    void Toggle(const char* key);

    bool loggingOut_ = false;
};

}  // namespace Zelk
