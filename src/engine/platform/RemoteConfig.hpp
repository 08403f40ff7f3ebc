#pragma once
// The remote-configuration client: fetch with a cache age, activate, read a value as text.
// Fetched values are not seen by GetString until they are activated.
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void Fetch(int cacheAgeSeconds, std::function<void(bool ok)> done) = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value of `key`, or nothing when no active value has that key.
    virtual std::optional<std::string> GetString(const std::string& key) = 0;
};

// Local form: the "remote" values are the build settings' remoteConfig object with the
// command-line --remote-config values laid over it; Fetch copies them aside, Activate makes
// them the active values.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    explicit LocalRemoteConfig(const nlohmann::json& values);
    void Fetch(int cacheAgeSeconds, std::function<void(bool ok)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    std::optional<std::string> GetString(const std::string& key) override;

    int FetchCount() const { return fetchCount_; }
    int LastCacheAge() const { return lastCacheAge_; }

private:
    std::map<std::string, std::string> remote_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    int fetchCount_ = 0;
    int lastCacheAge_ = -1;
};

}  // namespace engine
