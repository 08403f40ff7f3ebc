// The option popup: volumes as whole percents in single precision, the on/off toggles of a
// fresh device, pages, the provider badge, the logout order and the deletion dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SocialScreensFixture.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "screens/option/OptionSettingUI.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/modal/ModalPopup.hpp"

namespace {

using Zelk::OptionActions;
using Zelk::OptionContent;
using Zelk::Common::Manager::DataManager;

// Records each action's name in call order instead of carrying it out. The logout stays pending
// until the test completes answer, true for a reply and false for none.
class FakeActions : public OptionActions {
public:
    std::vector<std::string> journal;
    // A source can be completed once, so a test that logs out a second time puts a new one here
    // before the click.
    std::shared_ptr<engine::CompletionSource<bool>> answer = std::make_shared<engine::CompletionSource<bool>>();

    engine::Task<void> RequestLogout() override {
        // The name is written before the wait, so a test can see that the request went out while
        // it is still unanswered.
        journal.push_back("Logout");
        auto waiting = answer->GetTask();
        if (!co_await waiting) throw std::runtime_error("no answer 8 within the time-out");
    }
    void SignOutProvider() override { journal.push_back("SignOut"); }
    void ForgetProvider() override { journal.push_back("Forget"); }
    engine::Task<void> Disconnect() override {
        journal.push_back("Disconnect");
        // This is no coroutine and returns a default task. The logout goes on past it to the login
        // scene, so it has to count as finished.
        return {};
    }
    void LoadLoginScene() override { journal.push_back("LoginScene"); }
    void RequestDeletion() override { journal.push_back("Delete"); }
    void OpenLink(const std::string& url) override { journal.push_back("Open " + url); }
};

TEST(OptionVolumeTest, StoresWholePercentsComputedInSinglePrecision) {
    // The product 55.5 is cut down to 55, not rounded up.
    EXPECT_EQ(OptionContent::VolumePercent(0.555f), 55);
    EXPECT_EQ(OptionContent::VolumePercent(0.29f), 29);
    EXPECT_EQ(OptionContent::VolumePercent(0.0f), 0);
    EXPECT_EQ(OptionContent::VolumePercent(1.0f), 100);
    // The same product in double precision falls below 29.
    EXPECT_EQ(static_cast<int>(std::floor(static_cast<double>(0.29f) * 100.0)), 28);
}

class OptionContentTest : public socialtest::SocialScreensFixture {
protected:
    void SetUp() override {
        SocialScreensFixture::SetUp();
        Zelk::OptionSettingUI::RegisterTemplates();
    }
    // The popup's template under the popup root, with stand-in actions, started.
    OptionContent& Make() {
        auto* root = engine::Resources::Instantiate(Zelk::OptionSettingUI::kTemplatePath, ui.controller->PopupRoot());
        auto* popup = root->GetComponent<Zelk::OptionSettingUI>();
        popup->optionContent->actions = actions;
        Frames(2);
        return *popup->optionContent;
    }
    // Checks both children, so a state with both or neither shown fails here and in SecondShown
    // alike. The parent needs at least two children.
    static bool FirstShown(engine::GameObject& parent) {
        auto children = parent.Children();
        return children[0]->ActiveSelf() && !children[1]->ActiveSelf();
    }
    static bool SecondShown(engine::GameObject& parent) {
        auto children = parent.Children();
        return !children[0]->ActiveSelf() && children[1]->ActiveSelf();
    }
    // Gives -1 for an option that was never stored. Volumes run from 0 to 100 and toggles are 0 or
    // 1, so it cannot be mistaken for a stored value.
    static int Stored(const char* key) {
        const auto& options = DataManager::Instance()->OptionDatas();
        auto found = options.find(key);
        return found == options.end() ? -1 : found->second;
    }
    std::shared_ptr<FakeActions> actions = std::make_shared<FakeActions>();
};

TEST_F(OptionContentTest, AFreshDeviceShowsFullVolumesAndSoundOnAndTheFirstToggleTurnsItOff) {
    auto& content = Make();
    for (auto* slider : {content.bgmSoundValueSlider.Get(), content.sfxSoundValueSlider.Get()}) {
        EXPECT_FLOAT_EQ(slider->value(), 1.0f);
        EXPECT_TRUE(FirstShown(slider->handleRect->gameObject()));
        EXPECT_EQ(slider->fillRect->gameObject().GetComponent<engine::Image>()->color, content.OnOffColor[0]);
    }
    EXPECT_TRUE(FirstShown(content.bgmSoundOnOffBtn->gameObject()));
    EXPECT_TRUE(FirstShown(content.sfxSoundOnOffBtn->gameObject()));

    // Nothing is stored yet and a missing option counts as on, so the first click must write 0.
    // Treating it as off would store 1 and leave the sound playing.
    content.bgmSoundOnOffBtn->onClick.Invoke();
    EXPECT_EQ(Stored(OptionContent::kBGMOnOff), 0);
    EXPECT_TRUE(SecondShown(content.bgmSoundOnOffBtn->gameObject()));
    EXPECT_EQ(Stored(OptionContent::kSFXOnOff), -1) << "the effect option is left alone";
    content.bgmSoundOnOffBtn->onClick.Invoke();
    EXPECT_EQ(Stored(OptionContent::kBGMOnOff), 1);
    EXPECT_TRUE(FirstShown(content.bgmSoundOnOffBtn->gameObject()));
    content.sfxSoundOnOffBtn->onClick.Invoke();
    EXPECT_EQ(Stored(OptionContent::kSFXOnOff), 0);
}

TEST_F(OptionContentTest, SlidersStoreWholePercentsAndRedrawFromTheStore) {
    auto& content = Make();
    auto& music = *content.bgmSoundValueSlider;
    // The stored percent drives the slider, not the input: 0.555 is saved as 55 and the slider
    // goes back to 0.55.
    music.SetValue(0.555f);
    EXPECT_EQ(Stored(OptionContent::kBGMVolume), 55);
    EXPECT_FLOAT_EQ(music.value(), 0.55f);
    content.sfxSoundValueSlider->SetValue(0.29f);
    EXPECT_EQ(Stored(OptionContent::kSFXVolume), 29);
    // At zero the handle shows its second picture and the fill takes the second colour, as if
    // switched off.
    music.SetValue(0.0f);
    EXPECT_EQ(Stored(OptionContent::kBGMVolume), 0);
    EXPECT_TRUE(SecondShown(music.handleRect->gameObject()));
    EXPECT_EQ(music.fillRect->gameObject().GetComponent<engine::Image>()->color, content.OnOffColor[1]);
    EXPECT_EQ(Stored(OptionContent::kBGMOnOff), -1) << "a muted slider does not touch the on/off option";
}

TEST_F(OptionContentTest, StoredOptionsAreShownAtStart) {
    // The options are written before Make because the popup reads them when it starts. The music
    // volume is left unset and still shows 1.0 although music is switched off.
    DataManager::Instance()->SetOptionData(OptionContent::kSFXVolume, 40);
    DataManager::Instance()->SetOptionData(OptionContent::kBGMOnOff, 0);
    auto& content = Make();
    EXPECT_FLOAT_EQ(content.sfxSoundValueSlider->value(), 0.4f);
    EXPECT_FLOAT_EQ(content.bgmSoundValueSlider->value(), 1.0f);
    EXPECT_TRUE(SecondShown(content.bgmSoundOnOffBtn->gameObject()));
}

TEST_F(OptionContentTest, ChangePageToTheShownPageChangesNothing) {
    auto& content = Make();
    auto* sound = content.pages[0].Get();
    auto* account = content.pages[1].Get();
    // Page 0 is already the shown one. Switching the previous page off without comparing the two
    // would leave the popup blank.
    content.ChangePage(0);
    EXPECT_TRUE(sound->ActiveSelf());
    EXPECT_FALSE(account->ActiveSelf());
    content.ChangePage(1);
    EXPECT_FALSE(sound->ActiveSelf());
    EXPECT_TRUE(account->ActiveSelf());
    EXPECT_EQ(content.prevIndex, 1);
}

TEST_F(OptionContentTest, ShowsTheStoredProvidersBadgeOnly) {
    struct Case {
        int stored;
        int shown;  // -1: none
    };
    // There are four badges, 0 to 3. A stored 9 or -1 matches none of them and must leave all four
    // hidden.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{9, -1}, Case{-1, -1}}) {
        engine::SettingsStore::Instance().SetInt("SocialType", c.stored);
        auto& content = Make();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(content.loginTypeObj[i]->ActiveSelf(), i == c.shown) << c.stored << "/" << i;
        // The popup is destroyed and a frame passes, so the next case builds a new one that reads
        // the new value at its start.
        engine::Destroy(content.gameObject());
        Frames(1);
    }
}

TEST_F(OptionContentTest, LogoutLeavesInOrderOnlyOnItsAnswer) {
    auto& content = Make();
    content.logoutBtn->onClick.Invoke();
    // The second click comes while the first logout is still waiting and must not add another
    // entry.
    content.logoutBtn->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(actions->journal, (std::vector<std::string>{"Logout"})) << "one logout at a time, waiting for its answer";
    // The steps after the request run when the waiting logout resumes, which the frames below
    // allow for.
    actions->answer->SetResult(true);
    Frames(2);
    EXPECT_EQ(actions->journal, (std::vector<std::string>{"Logout", "SignOut", "Forget", "Disconnect", "LoginScene"}));
}

TEST_F(OptionContentTest, AnUnansweredLogoutKeepsThePlayerInTheGame) {
    auto& content = Make();
    content.logoutBtn->onClick.Invoke();
    actions->answer->SetResult(false);
    Frames(2);
    EXPECT_EQ(actions->journal, (std::vector<std::string>{"Logout"}));
    // A later click tries again.
    actions->answer = std::make_shared<engine::CompletionSource<bool>>();
    content.logoutBtn->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(actions->journal.size(), 2u);
}

TEST_F(OptionContentTest, DeletionIsAskedOnlyOnConfirm) {
    for (bool confirm : {false, true}) {
        actions->journal.clear();
        auto& content = Make();
        content.deleteAccountButton->onClick.Invoke();
        // The dialog opens over several frames, so it is looked up after a wait.
        Frames(30);
        auto* modal = ui.controller->GetUI<Zelk::ModalPopup>(Zelk::Common::Data::UIType::ModalPopup);
        ASSERT_NE(modal, nullptr);
        // The dialog is destroyed when it closes, which would leave the raw pointer dangling. The
        // handle turns false instead and can still be tested.
        engine::Handle<Zelk::ModalPopup> handle(modal);
        if (confirm) {
            modal->confirmBtn->onClick.Invoke();
        } else {
            modal->cancelBtn->onClick.Invoke();
        }
        Frames(40);
        EXPECT_FALSE(handle) << confirm;
        EXPECT_EQ(actions->journal, confirm ? std::vector<std::string>{"Delete"} : std::vector<std::string>{}) << confirm;
        // Each pass ends with its popup gone, so the second one starts with a single popup and an
        // empty journal.
        engine::Destroy(content.gameObject());
        Frames(1);
    }
}

TEST_F(OptionContentTest, ThePopupDestroyedWhileTheLogoutIsAwaitedDoesNothingMore) {
    auto& content = Make();
    content.logoutBtn->onClick.Invoke();
    // The logout is still waiting when its popup disappears. Once answered it resumes without a
    // popup and must stop before the sign-out. The fixture also holds the actions, so the journal
    // can still be read.
    engine::Destroy(content.gameObject());
    Frames(2);
    actions->answer->SetResult(true);
    Frames(2);
    EXPECT_EQ(actions->journal, (std::vector<std::string>{"Logout"}));
}

}  // namespace
