// The option screen's actions on the real connection, provider store and scene switcher.

#include "app/SceneController.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "login/providers/SocialLogin.hpp"
#include "network/SocketManager.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "screens/option/OptionActions.hpp"

namespace Zelk {

namespace {

// Holds no state: each action looks up its service when called. Without a connection,
// RequestLogout fails, while Disconnect and RequestDeletion do nothing.
class LiveOptionActions final : public OptionActions {
public:
    engine::Task<void> RequestLogout() override {
        auto* socket = SocketManager::Instance();
        if (socket == nullptr) throw std::runtime_error("there is no connection object");
        // 8 is the code of the answer to wait for. The answer's content is dropped; only its
        // arrival or failure matters to the caller.
        auto answer = socket->RequestAsync<ResponseData>(QuorloRequestCode::REQUEST_CODE_LOGOUT, {8});
        co_await answer;
    }
    void SignOutProvider() override {
        if (auto provider = SocialLogin::GetCurrentSocial()) provider->LogOut();
    }
    // SignOutProvider depends on the stored provider, so it has to run before this key is deleted.
    void ForgetProvider() override { engine::SettingsStore::Instance().DeleteKey(SocialLogin::kSocialTypeSetting); }
    engine::Task<void> Disconnect() override {
        // This is no coroutine: it passes on the socket's own task, so the caller awaits the real
        // disconnect, or gets an empty task when there is no socket.
        if (auto* socket = SocketManager::Instance()) return socket->Disconnect();
        return {};
    }
    void LoadLoginScene() override {
        if (auto* scenes = Zelk::Common::Controller::SceneController::Instance())
            scenes->Load(Zelk::Common::Data::SceneType::Login);
    }
    void RequestDeletion() override {
        // Returns without waiting for an answer, so the caller learns nothing about the outcome.
        if (auto* socket = SocketManager::Instance()) socket->Request(QuorloRequestCode::REQUEST_CODE_REGIST_USER_DELETION);
    }
    void OpenLink(const std::string& url) override { engine::PlatformServices::LinkOpener().OpenUrl(url); }
};

}  // namespace

std::shared_ptr<OptionActions> OptionActions::Live() { return std::make_shared<LiveOptionActions>(); }

}  // namespace Zelk
