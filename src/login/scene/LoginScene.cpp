/*
 * Carries the player from scene start to a ready title, then into play. Start runs Road, which
 * takes its steps in order and stops at the first that fails; at its end it signs in with the
 * stored provider or shows the buttons, and both ways lead into Attempt. A completed sign-in,
 * registration or phone verification passes through OnLoginSuccess to Ready, which enables the
 * start button. The steps share the stored social type, written in Attempt and deleted on cancel,
 * and the socket connection that Road opens. Starting over means loading the login scene again.
 */
#include "login/scene/LoginScene.hpp"

#include <algorithm>
#include <ctime>

#include <spdlog/spdlog.h>

#include "app/SceneController.hpp"
#include "engine/GameObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/popup/TermsPopup.hpp"
#include "login/providers/FacebookLogin.hpp"
#include "login/providers/GoogleLogin.hpp"
#include "login/providers/GuestLogin.hpp"
#include "login/providers/SocialLogin.hpp"
#include "login/purchase/IAPManager.hpp"
#include "login/scene/FirebaseManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/SocketManager.hpp"
#include "network/http/Channel.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/rpg/RPGRegisterData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Scene::Login::Controller {

namespace {

using Zelk::Common::Controller::SceneController;
using Zelk::Common::Controller::SystemUIController;
using Zelk::Common::Data::SceneType;
using Zelk::Common::Manager::DataManager;
using Zelk::Common::Extension::UIExtension;
using ZelkLoginData = Zelk::Network::Data::ZelkLoginData;

constexpr int kLoginSuccess = 10003;
constexpr int kRegistrationSuccess = 10004;
constexpr int kNicknameSpecial = 20040;
constexpr int kBlocked = 20017;
constexpr int kLogout = 8;
constexpr int kStartDelayMs = 333;

// True for an empty text too, since the search then finds nothing either.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// Does nothing when there is no system UI to show the toast.
void Toast(const std::string& term, std::vector<engine::LocalizationParameter> parameters = {}) {
    if (auto* system = SystemUIController::Instance()) system->ShowToast(term, parameters);
}

}  // namespace

std::string LoginScene::VersionLine(const std::string& version) { return "v." + version + "."; }

int64_t LoginScene::LocalNowMillis() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // timegm reads the local clock fields as if they were UTC, which builds the zone offset into
    // the result: at UTC+9 the instant 0 gives 32400000 ms. The value is therefore no real epoch
    // time and may only be compared with another plain local date-time.
    const int64_t wall = static_cast<int64_t>(timegm(&local));
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return wall * 1000 + millis;
}

std::vector<engine::LocalizationParameter> LoginScene::DeletionParameters(const std::string& nickname,
                                                                         int64_t deleteTimeMillis, int64_t nowLocalMillis) {
    // Whole days, then the hours and minutes parts; all negative for a date in the past.
    const int64_t left = deleteTimeMillis - nowLocalMillis;
    // Division drops the remainder: 93780000 ms left is 1 day, then 26 hours % 24 = 2, then 1563
    // minutes % 60 = 3. Less than a minute left gives 0 for all three.
    const int64_t days = left / (24 * 3600 * 1000LL);
    const int64_t hours = left / (3600 * 1000LL) % 24;
    const int64_t minutes = left / (60 * 1000LL) % 60;
    return {{"p1", nickname}, {"p2", std::to_string(days)}, {"p3", std::to_string(hours)}, {"p4", std::to_string(minutes)}};
}

// For members without arguments; `what` is the label handed on with the task. Callers do not wait
// for the member to finish.
void LoginScene::Run(engine::Task<void> (LoginScene::*member)(), const char* what) {
    engine::FireAndForget((this->*member)(), what);
}

// Each field is checked before use, so a scene without one of the buttons still wakes. The sign-in
// buttons create a new provider object at every click, and the phone observer is in place before
// Start sends anything.
void LoginScene::Awake() {
    Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::StringResponseData>::GetInstance()->AddObserver(
        kPhoneUnauthenticated, this);
    if (versionText) versionText->SetText(VersionLine(engine::PlatformServices::DeviceInfo().AppVersion()));
    if (nextButton) nextButton->onClick.AddListener([this] { Run(&LoginScene::StartGame, "the start button"); });
    if (googleButton) {
        googleButton->onClick.AddListener([this] { engine::FireAndForget(Login(std::make_shared<GoogleLogin>()), "Google sign-in"); });
    }
    if (facebookButton) {
        facebookButton->onClick.AddListener(
            [this] { engine::FireAndForget(Login(std::make_shared<FacebookLogin>()), "Facebook sign-in"); });
    }
    if (guestButton) {
        guestButton->onClick.AddListener([this] { engine::FireAndForget(Login(std::make_shared<GuestLogin>()), "guest sign-in"); });
    }
    if (logoutButton) logoutButton->onClick.AddListener([this] { Run(&LoginScene::SignOut, "the sign-out"); });
    if (appleButton) appleButton->gameObject().SetActive(false);
}

// Undoes the two registrations that could still call into this object: the plain `this` held by
// the notification manager and the phone panel's subscription.
void LoginScene::OnDestroy() {
    Quorlo::Common::DataNotificationManager<Quorlo::Network::Data::StringResponseData>::GetInstance()->RemoveObserver(
        kPhoneUnauthenticated, this);
    phoneSuccess_.Dispose();
}

engine::Task<void> LoginScene::Start() { co_await Road(); }

void LoginScene::SetState(const std::string& term) {
    if (stateText) stateText->SetTerm(term);
}

// Null when there is no Google button, which is why callers check the result before switching the
// group on or off.
engine::GameObject* LoginScene::SignInGroup() const { return googleButton ? googleButton->gameObject().Parent() : nullptr; }

// Swaps the progress display for the sign-in group. Ready does the reverse once a player is signed
// in.
void LoginScene::ShowSignInButtons() {
    if (stateText) stateText->gameObject().SetActive(false);
    if (loadingIconObj) loadingIconObj->SetActive(false);
    if (auto* group = SignInGroup()) group->SetActive(true);
}

void LoginScene::RoadFailed(const std::string& term) {
    // Only the first failure opens a dialog. The flag is not reset here, because confirming loads
    // a new login scene whose controller starts with it false.
    if (roadFailed_) return;
    roadFailed_ = true;
    spdlog::warn("The start-up road stopped: {}", term);
    if (loadingIconObj) loadingIconObj->SetActive(false);
    auto data = std::make_shared<Zelk::ModalUIData>();
    data->isOnlyConfirm = true;
    data->titleData = Zelk::LocalizationData("UI/common_notice", {});
    data->contentsFieldData = Zelk::LocalizationData(term, {});
    data->confirmData = Zelk::LocalizationData("UI/login_retry", {});
    // Confirm starts the whole road again in a fresh login scene.
    data->confirmCallback = [](Zelk::ConfirmSource done) {
        // The dialog's result is set before the scene that shows it is replaced.
        done.TrySetResult(true);
        if (auto* scenes = SceneController::Instance()) scenes->Load(SceneType::Login);
    };
    engine::FireAndForget(UIExtension::SafeTask(UIExtension::Open(data)), "the start-up failure dialog");
}

// The order matters: the version gate comes before any channel is contacted, the game data check
// needs the open connection, and sign-in waits until the user data is loaded. A failing step
// reports through RoadFailed and returns, so the later steps can rely on the earlier ones.
engine::Task<void> LoginScene::Road() {
    auto* firebase = gameObject().GetComponent<FirebaseManager>();
    if (firebase != nullptr) {
        co_await firebase->Init();
        co_await firebase->CheckVersion();
    }
    SetState("Message/loading_state1");

    // Stays null when reading throws, which keeps "could not be read" apart from "read, but
    // empty"; each has its own message.
    std::shared_ptr<std::vector<Zelk::Common::Data::Channel>> channels;
    try {
        channels = co_await Zelk::Common::Data::Channel::GetChannels();
    } catch (const std::exception& e) {
        spdlog::error("The channel list cannot be read: {}", e.what());
    }
    if (!channels) {
        RoadFailed("Message/loading_channel_list_failed");
        co_return;
    }
    if (channels->empty()) {
        RoadFailed("Message/loading_no_channel");
        co_return;
    }
    // The least loaded channel; the first of equal ones.
    const auto chosen = std::min_element(channels->begin(), channels->end(),
                                         [](const auto& a, const auto& b) { return a.user_count < b.user_count; });

    auto* socket = SocketManager::Instance();
    // Starts false so that a missing socket, a thrown error and a refused connection all end in
    // the same dialog.
    bool connected = false;
    try {
        if (socket != nullptr) connected = co_await socket->Connect(chosen->channel_id, chosen->host);
    } catch (const std::exception& e) {
        spdlog::error("The connection to channel {} failed: {}", chosen->channel_id, e.what());
    }
    if (!connected) {
        RoadFailed("Message/loading_connect_failed");
        co_return;
    }
    SetState("Message/loading_state2");

    try {
        auto* loader = Zelk::Common::Controller::ResourceLoader::Instance();
        // Thrown so that a missing loader takes the same way out as a failed update.
        if (loader == nullptr) throw std::runtime_error("no resource loader in the scene");
        co_await loader->CheckMetaData(*socket);
    } catch (const std::exception& e) {
        spdlog::error("The game data cannot be brought up to date: {}", e.what());
        RoadFailed("Message/loading_meta_data_failed");
        co_return;
    }
    SetState("Message/loading_state3");

    auto* data = DataManager::Instance();
    data->LoadTextData();
    data->LoadQuickSlotData();
    data->LoadMetalColor();
    data->LoadSkillQuickSlotData();
    data->LoadQuestBookmarkData();
    data->LoadTabActiveData();
    data->LoadAppleUserId();
    data->LoadOptionData();
    SetState("Message/loading_state4");

    auto provider = SocialLogin::GetCurrentSocial();
    // The purchase store is set up whether or not a provider is stored, so it is also done for
    // players who sign in by button.
    if (auto* iap = IAPManager::Instance()) iap->MarketTypeInit();
    if (provider) {
        // `true` marks a sign-in the player did not ask for; the buttons are not on screen yet.
        co_await Attempt(provider, true);
    } else {
        ShowSignInButtons();
    }
}

engine::Task<void> LoginScene::Login(std::shared_ptr<SocialLogin> socialLogin) { return Attempt(std::move(socialLogin), false); }

// Asks the provider to sign in and acts on its answer. `startedByRoad` tells whether the buttons
// still have to be shown when the provider throws, gives no answer or reports a failed login;
// after a click they are already there.
engine::Task<void> LoginScene::Attempt(std::shared_ptr<SocialLogin> socialLogin, bool startedByRoad) {
    std::shared_ptr<ResponseData> answer;
    try {
        answer = co_await socialLogin->RequestLogin();
    } catch (const std::exception& e) {
        spdlog::error("The sign-in got no answer: {}", e.what());
        Toast("Message/login_failed");
        // A sign-in the road began on its own never leaves the title without a way on.
        if (startedByRoad) ShowSignInButtons();
        co_return;
    }
    if (!answer) {
        if (startedByRoad) ShowSignInButtons();
        co_return;
    }
    auto& settings = engine::SettingsStore::Instance();
    switch (answer->responseCode) {
        case SocialLogin::kAnswerLogin: {
            // Stored before the login request because Ready reads it later to recognise an Apple
            // sign-in.
            settings.SetInt(SocialLogin::kSocialTypeSetting, static_cast<int>(socialLogin->GetSocialType()));
            std::vector<int32_t> accepted{kLoginSuccess};
            // The provider's answer only says that the player is known. The record for the session
            // comes from this second request.
            auto login = co_await SocketManager::Instance()->RequestAsync<ZelkLoginData>(QuorloRequestCode::REQUEST_CODE_LOGIN,
                                                                                          std::move(accepted));
            if (!login || login->responseCode != kLoginSuccess) co_return;
            SessionManager::Instance()->SetSession(login);
            OnLoginSuccess();
            break;
        }
        case SocialLogin::kAnswerRegistration:
            // Stored before the terms are accepted; every cancel from here goes through
            // CancelRegistration, which deletes it again.
            settings.SetInt(SocialLogin::kSocialTypeSetting, static_cast<int>(socialLogin->GetSocialType()));
            co_await Registration(socialLogin);
            break;
        case SocialLogin::kAnswerUserDeletion:
            // The cast gives null when the answer is a different record, a case DeletionNotice
            // handles itself.
            DeletionNotice(std::dynamic_pointer_cast<Quorlo::Network::Data::UserDeletionData>(answer));
            break;
        case SocialLogin::kAnswerLoginFail:
            Toast("Message/login_failed");
            if (startedByRoad) ShowSignInButtons();
            break;
        default:
            break;
    }
}

// Terms first, then the name: the name dialog is not opened until the terms popup has delivered
// true. Refusing the terms and cancelling the name both end in CancelRegistration.
engine::Task<void> LoginScene::Registration(std::shared_ptr<SocialLogin> socialLogin) {
    auto terms = std::make_shared<Zelk::TermsPopupData>();
    co_await UIExtension::Open(terms);
    const bool accepted = co_await terms->successTask.GetTask();
    if (!accepted) {
        Run(&LoginScene::CancelRegistration, "the registration cancel");
        co_return;
    }
    auto name = std::make_shared<Zelk::InputNameModalPopupData>();
    name->titleData = Zelk::LocalizationData("Message/registration_new", {});
    name->contentsFieldData = Zelk::LocalizationData("Message/registration_set_name", {});
    name->inputDefaultFieldData = Zelk::LocalizationData("Message/registration_error_exceed", {});
    name->confirmData = Zelk::LocalizationData("UI/common_confirm", {});
    name->cancelData = Zelk::LocalizationData("UI/common_cancel", {});
    // The dialog's callbacks can run after this scene has gone, so they hold a handle and check it
    // instead of using `this`.
    engine::Handle<LoginScene> self = this;
    name->confirmCallback = [self, socialLogin](Zelk::ConfirmSource done, const std::string& typed) {
        if (LoginScene* scene = self.Get()) engine::FireAndForget(scene->Register(socialLogin, done, typed), "the registration");
    };
    name->cancelCallback = [self] {
        if (LoginScene* scene = self.Get()) scene->Run(&LoginScene::CancelRegistration, "the registration cancel");
    };
    co_await UIExtension::Open(name);
}

// `name` is taken by value because the coroutine goes on after the dialog callback, and the text
// it was given by reference, have ended. `done` is completed only when registration succeeds; a
// blank or refused name leaves it open.
engine::Task<void> LoginScene::Register(std::shared_ptr<SocialLogin> socialLogin, engine::CompletionSource<bool> done,
                                        std::string name) {
    if (Blank(name)) {
        Toast("Message/registration_error_empty");
        co_return;
    }
    Rpg::Network::Data::RPGRegisterData data;
    data.nickname = name;
    data.deviceUniqueKey = socialLogin->DeviceId();
    // The two refusal codes are listed beside success so that they count as answers to this
    // request; the check below then tells them from a real registration.
    std::vector<int32_t> accepted{kRegistrationSuccess, kNicknameSpecial, kBlocked};
    std::optional<Zelk::Network::RequestObject> body(Zelk::Network::RequestObject(std::move(data)));
    auto answer = co_await SocketManager::Instance()->RequestWithDataAsync<ResponseData>(
        static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_REGISTER), std::move(body), std::move(accepted));
    // A refusal may come as a record without login data, which makes the cast null, so both the
    // type and the code are checked.
    auto login = std::dynamic_pointer_cast<ZelkLoginData>(answer);
    if (!login || login->responseCode != kRegistrationSuccess) co_return;  // the dialog shows the error itself
    SessionManager::Instance()->SetSession(login);
    Toast("Message/loading_connect_success");
    // Only starts the ready step; `done` is set without waiting for the session data.
    OnLoginSuccess();
    done.TrySetResult(true);
}

void LoginScene::DeletionNotice(const std::shared_ptr<Quorlo::Network::Data::UserDeletionData>& deletion) {
    if (!deletion) {
        spdlog::error("The deletion notice came without its record");
        // Without the record there is nothing to show, so the player gets the buttons back instead
        // of a dialog.
        ShowSignInButtons();
        return;
    }
    // A record without user data still gives a notice, with an empty nickname.
    const std::string nickname = deletion->userData ? deletion->userData->nickname : std::string();
    auto data = std::make_shared<Zelk::ModalUIData>();
    data->titleData = Zelk::LocalizationData("Message/account_deleted_title", {});
    data->contentsFieldData = Zelk::LocalizationData("Message/account_deleted_contents",
                                                     DeletionParameters(nickname, deletion->deleteTime, LocalNowMillis()));
    data->confirmData = Zelk::LocalizationData("UI/common_confirm", {});
    data->isOnlyConfirm = true;
    engine::Handle<LoginScene> self = this;
    // Unlike CancelRegistration this keeps the connection and the scene, so another provider can
    // be tried at once. The provider is looked up and signed out before its stored type is
    // deleted.
    data->confirmCallback = [self](Zelk::ConfirmSource done) {
        if (auto current = SocialLogin::GetCurrentSocial()) current->LogOut();
        engine::SettingsStore::Instance().DeleteKey(SocialLogin::kSocialTypeSetting);
        if (LoginScene* scene = self.Get()) scene->ShowSignInButtons();
        done.TrySetResult(true);
    };
    engine::FireAndForget(UIExtension::SafeTask(UIExtension::Open(data)), "the deletion notice");
}

void LoginScene::OnLoginSuccess() { Run(&LoginScene::Ready, "the ready step"); }

// Turns a signed-in session into a title that can be tapped. A failure to load ends in the same
// retry dialog as the road's own steps.
engine::Task<void> LoginScene::Ready() {
    try {
        co_await SessionManager::Instance()->LoadSessionData();
    } catch (const std::exception& e) {
        spdlog::error("The session data cannot be loaded: {}", e.what());
        RoadFailed("Message/loading_session_failed");
        co_return;
    }
    // Another account signed in on this device before: its per-device data goes, except the Apple
    // user id an Apple sign-in has just stored for this account.
    const bool appleSignIn = engine::SettingsStore::Instance().GetInt(SocialLogin::kSocialTypeSetting, -1) ==
                             static_cast<int>(SocialType::Apple);
    SessionManager::Instance()->CheckUserId(appleSignIn);
    // ShowSignInButtons may have hidden this text, so it is switched on again before its new term
    // is set.
    if (stateText) stateText->gameObject().SetActive(true);
    if (stateBackGroundObj) stateBackGroundObj->SetActive(true);
    if (auto* group = SignInGroup()) group->SetActive(false);
    if (logoutButton) logoutButton->gameObject().SetActive(true);
    if (loadingIconObj) loadingIconObj->SetActive(false);
    SetState("UI/login_tap_screen");
    if (stateSequence) stateSequence->TweenActive();
    // Enabled last, when the session data is loaded and the user check is done.
    if (nextButton) nextButton->SetInteractable(true);
}

engine::Task<void> LoginScene::StartGame() {
    // The cover goes up before the pause and is left up here; the play scene takes it down after
    // its room answer or a lost connection.
    if (auto* system = SystemUIController::Instance()) system->ShowLoading(true);
    co_await engine::Delay(kStartDelayMs);
    if (auto* scenes = SceneController::Instance()) scenes->Load(SceneType::Play);
}

engine::Task<void> LoginScene::SignOut() {
    std::vector<int32_t> accepted{kLogout};
    auto answer = co_await SocketManager::Instance()->RequestAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_LOGOUT, std::move(accepted));
    // Only the server's own logout code leads on. With another answer, or none, the provider, the
    // connection and the scene stay as they are.
    if (answer && answer->responseCode == kLogout) co_await CancelRegistration();
}

// Shared by the sign-out, refused terms and a cancelled name. The stored type is deleted before
// the reload so that the next road does not sign in with it again, and the disconnect is awaited
// first because that road opens a connection of its own.
engine::Task<void> LoginScene::CancelRegistration() {
    if (auto current = SocialLogin::GetCurrentSocial()) current->LogOut();
    engine::SettingsStore::Instance().DeleteKey(SocialLogin::kSocialTypeSetting);
    if (auto* socket = SocketManager::Instance()) co_await socket->Disconnect();
    if (auto* scenes = SceneController::Instance()) scenes->Load(SceneType::Login);
}

void LoginScene::ActivePhoneVerificationPanel() {
    if (!phoneVerificationPanel) return;
    phoneVerificationPanel->gameObject().SetActive(true);
    // Subscribed once, however often the server asks.
    if (!phoneSuccess_.IsDisposed()) return;
    engine::Handle<LoginScene> self = this;
    // Verification takes the place of the normal sign-in answer here: it hides the panel and joins
    // the same ready step.
    phoneSuccess_ = phoneVerificationPanel->OnVerificationSuccess.Add([self] {
        LoginScene* scene = self.Get();
        if (scene == nullptr) return;
        if (scene->phoneVerificationPanel) scene->phoneVerificationPanel->gameObject().SetActive(false);
        scene->OnLoginSuccess();
    });
}

// Only the code matters; the record that comes with it is not read.
void LoginScene::OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::StringResponseData>) {
    if (code == kPhoneUnauthenticated) ActivePhoneVerificationPanel();
}

}  // namespace Zelk::Scene::Login::Controller
