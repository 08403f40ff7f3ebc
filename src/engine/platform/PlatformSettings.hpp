#pragma once
// Settings of the local platform services: the "platform" object of the build settings with the
// client's command-line overrides laid over it.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlatformSettings {
public:
    PlatformSettings() = default;
    explicit PlatformSettings(nlohmann::json values);

    // Lays the recognised command-line options over the values. Recognised: --device-id,
    // --app-version, --package-id, --reachability, --push-status, --remote-config KEY=VALUE
    // (repeatable), --facebook-token, --facebook-cancel, --google-auth-code, --google-cancel,
    // --google-error, --apple-user-id, --apple-identity-token, --apple-authorization-code,
    // --apple-cancel, --store-fail-init. Both "--key value" and "--key=value" are accepted.
    // Other arguments are left alone.
    void ApplyCommandLine(const std::vector<std::string>& args);
    // For a command-line parser: 1 when `arg` is one of those options and takes the next
    // argument as its value, 0 when it needs none (a flag, or "--key=value"), -1 when it is not one.
    static int OptionArity(std::string_view arg);

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    const nlohmann::json& Object(std::string_view key) const;
    const nlohmann::json& Json() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
