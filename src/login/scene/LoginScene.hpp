#pragma once
// The login scene's controller: the start-up road (services, version gate, channel list and the
// least loaded channel, connection, game data, user data, purchase store, then the stored
// provider's sign-in or the sign-in buttons), the sign-in answers (known player, new player with
// terms and name, account awaiting deletion, failure), phone verification, and the title's states.
// Every failure on the road ends in a dialog, the sign-in buttons or a toast.
//
// Its fields are set by the scene set-up before the object wakes (the buttons are bound then).
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/Task.hpp"
#include "engine/localization/LocalizedText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "login/popup/PhoneVerificationUI.hpp"
#include "login/scene/TitleStateSequenceInfo.hpp"
#include "network/records/common/StringResponseData.hpp"
#include "network/records/common/UserDeletionData.hpp"

class SocialLogin;

namespace Zelk::Scene::Login::Controller {

class LoginScene : public engine::Component,
                   public Quorlo::Common::IDataObserver<Quorlo::Network::Data::StringResponseData> {
public:
    static constexpr int kPhoneUnauthenticated = 20075;

    engine::Handle<engine::Text> versionText;
    engine::Handle<engine::Button> nextButton;
    engine::Handle<Zelk::TitleStateSequenceInfo> stateSequence;
    engine::Handle<engine::LocalizedText> stateText;
    engine::Handle<engine::GameObject> stateBackGroundObj;
    engine::Handle<engine::GameObject> loadingIconObj;
    engine::Handle<engine::Button> googleButton;  // its parent is the sign-in button group
    engine::Handle<engine::Button> facebookButton;
    engine::Handle<engine::Button> guestButton;
    engine::Handle<engine::Button> logoutButton;
    engine::Handle<engine::Button> appleButton;
    engine::Handle<PhoneVerificationUI> phoneVerificationPanel;

    // One sign-in attempt with `socialLogin`.
    engine::Task<void> Login(std::shared_ptr<SocialLogin> socialLogin);
    // Signs out, forgets the provider, closes the connection and loads the login scene again.
    engine::Task<void> CancelRegistration();
    // Loads the session data and switches the title to its ready state (not awaited).
    void OnLoginSuccess();
    void ActivePhoneVerificationPanel();
    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::StringResponseData> data) override;

    // The version line: "v." followed by the version and a closing point.
    static std::string VersionLine(const std::string& version);
    // The deletion notice's four parameters (nickname, whole days, hours, minutes) for a deletion
    // at `deleteTimeMillis` seen at the device's local date-time `nowLocalMillis`, both taken as
    // plain date-times.
    static std::vector<engine::LocalizationParameter> DeletionParameters(const std::string& nickname, int64_t deleteTimeMillis,
                                                                        int64_t nowLocalMillis);
    // The device's current local date-time in milliseconds, as a plain date-time.
    static int64_t LocalNowMillis();

protected:
    void Awake() override;
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    engine::Task<void> Road();
    engine::Task<void> Attempt(std::shared_ptr<SocialLogin> socialLogin, bool startedByRoad);
    engine::Task<void> Registration(std::shared_ptr<SocialLogin> socialLogin);
    engine::Task<void> Register(std::shared_ptr<SocialLogin> socialLogin, engine::CompletionSource<bool> done, std::string name);
    engine::Task<void> Ready();
    engine::Task<void> SignOut();
    engine::Task<void> StartGame();
    void DeletionNotice(const std::shared_ptr<Quorlo::Network::Data::UserDeletionData>& deletion);
    void ShowSignInButtons();
    // The road could not go on: a dialog says why, and its confirm starts the road again.
    void RoadFailed(const std::string& term);
    void SetState(const std::string& term);
    engine::GameObject* SignInGroup() const;
    // Starts a member task bound to this controller, its failure logged.
    void Run(engine::Task<void> (LoginScene::*member)(), const char* what);

    engine::Subscription phoneSuccess_;
    bool roadFailed_ = false;
};

}  // namespace Zelk::Scene::Login::Controller
