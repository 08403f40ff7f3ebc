#include "engine/platform/PushMessaging.hpp"

#include <array>
#include <random>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<DependencyStatus, const char*>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

}  // namespace

std::string DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kNames)
        if (value == status) return name;
    return "UnavailableOther";
}

DependencyStatus ParseDependencyStatus(const std::string& name) {
    for (const auto& [value, text] : kNames)
        if (name == text) return value;
    return name.empty() ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

void LocalPushMessaging::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (done) done(status_);
}

void LocalPushMessaging::SetTokenReceived(TokenHandler handler) {
    onToken_ = std::move(handler);
    if (!onToken_) return;
    std::random_device device;
    std::string token = "local-push-";
    for (int i = 0; i < 4; ++i) token += std::to_string(device() % 10000);
    onToken_(token);
}

void LocalPushMessaging::DeliverForTests(const PushMessage& message) const {
    if (onMessage_) onMessage_(message);
}

}  // namespace engine
