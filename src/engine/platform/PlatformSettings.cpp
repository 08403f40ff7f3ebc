/*
 * Keeps the platform options as one JSON object, laid over by command-line arguments and read
 * through typed getters. ApplyCommandLine turns flags into keys by a table, and OptionArity uses
 * the same table to tell how many arguments a flag takes. The two must agree on which flags take a
 * value. The getters do not throw on a missing key or an unexpected type; they give the fallback
 * or an empty object.
 */
#include "engine/platform/PlatformSettings.hpp"

#include <array>
#include <utility>

namespace engine {
namespace {

struct Option {
    std::string_view flag;
    std::string_view key;
    bool takesValue;
};

// The keys must match those the service factories read. Raise the array size with each new entry:
// a spare element would have an empty flag, which an empty argument matches. "--remote-config" is
// handled apart because it adds to a nested object.
constexpr std::array<Option, 15> kOptions{{
    {"--device-id", "deviceId", true},
    {"--app-version", "appVersion", true},
    {"--package-id", "packageId", true},
    {"--reachability", "reachability", true},
    {"--push-status", "pushStatus", true},
    {"--facebook-token", "facebookToken", true},
    {"--facebook-cancel", "facebookCancel", false},
    {"--google-auth-code", "googleAuthCode", true},
    {"--google-cancel", "googleCancel", false},
    {"--google-error", "googleError", true},
    {"--apple-user-id", "appleUserId", true},
    {"--apple-identity-token", "appleIdentityToken", true},
    {"--apple-authorization-code", "appleAuthorizationCode", true},
    {"--apple-cancel", "appleCancel", false},
    {"--store-fail-init", "storeFailInit", false},
}};

const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

}  // namespace

// Returns how many following arguments belong to the option, or -1 if it is unknown: "--device-id"
// gives 1, "--device-id=abc" and "--apple-cancel" give 0.
int PlatformSettings::OptionArity(std::string_view arg) {
    bool inlineValue = false;
    if (auto eq = arg.find('='); eq != std::string_view::npos) {
        arg = arg.substr(0, eq);
        inlineValue = true;
    }
    if (arg == "--remote-config") return inlineValue ? 0 : 1;
    for (const auto& option : kOptions)
        if (arg == option.flag) return option.takesValue && !inlineValue ? 1 : 0;
    return -1;
}

PlatformSettings::PlatformSettings(nlohmann::json values) : values_(std::move(values)) {
    // Keyed writes and lookups rely on an object here, so an array, string or null becomes an
    // empty one.
    if (!values_.is_object()) values_ = nlohmann::json::object();
}

void PlatformSettings::ApplyCommandLine(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::string value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            name = arg.substr(0, eq);
            value = std::string(arg.substr(eq + 1));
            inlineValue = true;
        }
        // Moves the loop index past a separate value so that it is not read as an option. At the
        // end of the list it returns false and the stored setting stays as it was.
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        if (name == "--remote-config") {
            if (!takeValue()) continue;
            // Splits at the first '=' of the value: "--remote-config=a=b=c" stores "b=c" under
            // "a". A value without '=' is consumed and ignored.
            auto eq = value.find('=');
            if (eq == std::string::npos) continue;
            // Indexing a missing key creates a null, which is not an object and is replaced;
            // existing entries are kept and added to.
            if (!values_["remoteConfig"].is_object()) values_["remoteConfig"] = nlohmann::json::object();
            values_["remoteConfig"][value.substr(0, eq)] = value.substr(eq + 1);
            continue;
        }
        for (const auto& option : kOptions) {
            if (name != option.flag) continue;
            if (!option.takesValue) {
                // A bare flag means true. Inline, just "false" and "0" turn it off, so
                // "--apple-cancel=no" is true.
                values_[std::string(option.key)] = inlineValue ? (value != "false" && value != "0") : true;
            } else if (takeValue()) {
                values_[std::string(option.key)] = value;
            }
            break;
        }
    }
}

std::string PlatformSettings::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (it->is_string()) return it->get<std::string>();
    // A number written without quotes still works: 12 reads as "12". Booleans and fractions give
    // the fallback.
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return std::string(fallback);
}

bool PlatformSettings::GetBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    // Strings other than "true" and "1" read as false, not as the fallback.
    if (it->is_string()) return *it == "true" || *it == "1";
    if (it->is_number_integer()) return it->get<long long>() != 0;
    return fallback;
}

// The reference points into these settings or at a shared empty object, so it must not outlive the
// settings or a change to them.
const nlohmann::json& PlatformSettings::Object(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_object()) return EmptyObject();
    return *it;
}

}  // namespace engine
