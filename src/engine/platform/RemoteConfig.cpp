#include "engine/platform/RemoteConfig.hpp"

namespace engine {

LocalRemoteConfig::LocalRemoteConfig(const nlohmann::json& values) {
    if (!values.is_object()) return;
    for (const auto& [key, value] : values.items()) remote_[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

void LocalRemoteConfig::Fetch(int cacheAgeSeconds, std::function<void(bool ok)> done) {
    ++fetchCount_;
    lastCacheAge_ = cacheAgeSeconds;
    fetched_ = remote_;
    hasFetched_ = true;
    if (done) done(true);
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
    bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    if (done) done(changed);
}

std::optional<std::string> LocalRemoteConfig::GetString(const std::string& key) {
    auto it = active_.find(key);
    if (it == active_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
