#pragma once
// What the option screen does beyond the option store: the logout exchange, the provider's
// sign-out, the connection, the scene switch, the deletion request and the community link.
// The live form works on this process's services; tests hand in stand-ins.

#include <memory>
#include <string>

#include "engine/Task.hpp"

namespace Zelk {

class OptionActions {
public:
    virtual ~OptionActions() = default;

    // The logout request 2; completes when its answer 8 arrives, fails after the time-out.
    virtual engine::Task<void> RequestLogout() = 0;
    // The stored provider's sign-out (nothing without one).
    virtual void SignOutProvider() = 0;
    // Forgets the stored provider kind ("SocialType").
    virtual void ForgetProvider() = 0;
    virtual engine::Task<void> Disconnect() = 0;
    virtual void LoadLoginScene() = 0;
    // The account-deletion request 101, without body.
    virtual void RequestDeletion() = 0;
    virtual void OpenLink(const std::string& url) = 0;

    static std::shared_ptr<OptionActions> Live();
};

}  // namespace Zelk
