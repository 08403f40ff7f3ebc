#pragma once
// The push-messaging client: a dependency check, then token and message callbacks.
#include <functional>
#include <string>

namespace engine {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther };

std::string DependencyStatusName(DependencyStatus status);
DependencyStatus ParseDependencyStatus(const std::string& name);

struct PushMessage {
    std::string from;
    std::string data;
};

class IPushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~IPushMessaging() = default;
    // Checks and, where it can, fixes the library's dependencies; `done` gets the status.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetTokenReceived(TokenHandler handler) = 0;
    virtual void SetMessageReceived(MessageHandler handler) = 0;
};

// Local form: answers the configured status at once (Available by default); once a token
// handler is set it is given a generated token; DeliverForTests raises a message.
class LocalPushMessaging final : public IPushMessaging {
public:
    explicit LocalPushMessaging(DependencyStatus status = DependencyStatus::Available) : status_(status) {}
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetTokenReceived(TokenHandler handler) override;
    void SetMessageReceived(MessageHandler handler) override { onMessage_ = std::move(handler); }

    void DeliverForTests(const PushMessage& message) const;

private:
    DependencyStatus status_;
    TokenHandler onToken_;
    MessageHandler onMessage_;
};

}  // namespace engine
