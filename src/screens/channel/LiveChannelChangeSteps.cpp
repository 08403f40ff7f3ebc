// The channel change's steps on the real connection, provider store, session and screens.

#include <stdexcept>

#include "login/providers/SocialLogin.hpp"
#include "login/session/SessionManager.hpp"
#include "network/ConnectionWatch.hpp"
#include "network/SocketManager.hpp"
#include "screens/channel/ChannelChangeSteps.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/system/SystemUIController.hpp"

namespace Zelk::Screens {

namespace {

using Zelk::Network::Data::ZelkLoginData;

// For steps that cannot go on without a connection. Disconnect, Connect and Login are plain
// functions, so the exception leaves the call itself, before there is a Task to await.
SocketManager& Socket() {
    auto* socket = SocketManager::Instance();
    if (socket == nullptr) throw std::runtime_error("there is no connection object");
    return *socket;
}

// Holds no state: the connection, session and screen controllers are looked up again at each step,
// so a step works on the instance that exists when it runs.
class LiveSteps final : public ChannelChangeSteps {
public:
    engine::Task<void> Disconnect() override { return Socket().Disconnect(); }
    engine::Task<bool> Connect(int channelId, std::string host) override {
        return Socket().Connect(channelId, std::move(host));
    }
    engine::Task<std::shared_ptr<ResponseData>> SignIn() override {
        // The provider lives in this frame until its answer arrives.
        std::shared_ptr<SocialLogin> provider = SocialLogin::GetCurrentSocial();
        // SignIn is a coroutine, so this failure travels through its Task, unlike the throw in
        // LoadSessionData.
        if (!provider) throw std::runtime_error("no sign-in provider is stored");
        auto signingIn = provider->RequestLogin();
        auto answer = co_await signingIn;
        co_return answer;
    }
    engine::Task<std::shared_ptr<ZelkLoginData>> Login() override {
        return Socket().RequestAsync<ZelkLoginData>(QuorloRequestCode::REQUEST_CODE_LOGIN, {10003});
    }
    // Without a session object the record is dropped silently; LoadSessionData, which needs the
    // same object, is the step that reports it by throwing.
    void SetSession(std::shared_ptr<ZelkLoginData> record) override {
        if (auto* session = SessionManager::Instance()) session->SetSession(std::move(record));
    }
    engine::Task<void> LoadSessionData() override {
        auto* session = SessionManager::Instance();
        if (session == nullptr) throw std::runtime_error("there is no session");
        return session->LoadSessionData();
    }
    // Sends the request and returns at once; no answer is awaited here.
    void EnterWorld() override { Socket().Request(RPGRequestCode::REQUEST_CODE_WORLD_ENTER); }
    engine::Task<void> CloseAll() override {
        if (auto* ui = Zelk::Common::Controller::UIController::Instance()) return ui->CloseAll();
        return {};
    }
    void Toast(const std::string& text) override {
        if (auto* system = Zelk::Common::Controller::SystemUIController::Instance()) system->ShowToast(text, {});
    }
    // The watch is looked up on the connection's own game object. With no connection or no watch
    // the step returns an empty Task instead of throwing, so the failure path does not raise a
    // second error.
    engine::Task<void> ShowLostConnection() override {
        auto* socket = SocketManager::Instance();
        auto* watch = socket ? socket->gameObject().GetComponent<Zelk::Network::ConnectionWatch>() : nullptr;
        if (watch == nullptr) return {};
        return watch->ShowLostConnectionNotice();
    }
};

}  // namespace

std::shared_ptr<ChannelChangeSteps> ChannelChangeSteps::Live() { return std::make_shared<LiveSteps>(); }

}  // namespace Zelk::Screens
