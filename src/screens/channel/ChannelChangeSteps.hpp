#pragma once
// The steps of a channel change, one call each, so the road can be driven against the real
// connection, provider and session or against stand-ins.

#include <memory>
#include <string>

#include "engine/Task.hpp"
#include "network/records/common/ResponseData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"

namespace Zelk::Screens {

class ChannelChangeSteps {
public:
    virtual ~ChannelChangeSteps() = default;

    virtual engine::Task<void> Disconnect() = 0;
    virtual engine::Task<bool> Connect(int channelId, std::string host) = 0;
    // The stored provider's sign-in answer; fails when there is no stored provider.
    virtual engine::Task<std::shared_ptr<ResponseData>> SignIn() = 0;
    // The login request 1, awaiting 10003.
    virtual engine::Task<std::shared_ptr<Zelk::Network::Data::ZelkLoginData>> Login() = 0;
    virtual void SetSession(std::shared_ptr<Zelk::Network::Data::ZelkLoginData> record) = 0;
    virtual engine::Task<void> LoadSessionData() = 0;
    virtual void EnterWorld() = 0;
    virtual engine::Task<void> CloseAll() = 0;
    virtual void Toast(const std::string& text) = 0;
    virtual engine::Task<void> ShowLostConnection() = 0;

    // The steps on this process's connection, provider store, session and screen stack.
    static std::shared_ptr<ChannelChangeSteps> Live();
};

}  // namespace Zelk::Screens
