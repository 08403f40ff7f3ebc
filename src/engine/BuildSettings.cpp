/*
 * Holds one process-wide JSON object behind a mutex and answers lookups with copies taken under
 * that lock. Loading replaces the whole object. The typed getters go through Get and return their
 * fallback when the value is absent or of another JSON type.
 */
#include "engine/BuildSettings.hpp"

#include <mutex>

#include "engine/Files.hpp"
#include "engine/Log.hpp"

namespace engine {

namespace {

struct Settings {
    std::mutex mutex;
    nlohmann::json json = nlohmann::json::object();
};

Settings& TheSettings() {
    // Never deleted, so a lookup made while static objects are being destroyed still finds a live
    // mutex.
    static Settings* settings = new Settings;
    return *settings;
}

}  // namespace

bool BuildSettings::LoadFile(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        spdlog::error("The build settings file {} cannot be read", file.string());
        // A failed load also drops the settings loaded before it. LoadJson takes the non-recursive
        // lock itself, so this function must not hold it.
        LoadJson(nlohmann::json::object());
        return false;
    }
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        spdlog::error("The build settings file {} is not a JSON object", file.string());
        LoadJson(nlohmann::json::object());
        return false;
    }
    LoadJson(std::move(json));
    return true;
}

void BuildSettings::LoadJson(nlohmann::json settings) {
    auto& s = TheSettings();
    std::lock_guard lock(s.mutex);
    s.json = settings.is_object() ? std::move(settings) : nlohmann::json::object();
}

nlohmann::json BuildSettings::Get(const std::string& key) {
    auto& s = TheSettings();
    std::lock_guard lock(s.mutex);
    // "/google/clientId" walks into nested objects, while "google" is a plain top-level name. A
    // malformed pointer throws inside the try and ends as null, like a missing path.
    if (!key.empty() && key[0] == '/') {
        try {
            nlohmann::json::json_pointer pointer(key);
            if (s.json.contains(pointer)) return s.json.at(pointer);
        } catch (const nlohmann::json::exception&) {
        }
        return nullptr;
    }
    auto it = s.json.find(key);
    return it == s.json.end() ? nlohmann::json() : *it;
}

// A key stored with an explicit null counts as absent.
bool BuildSettings::Has(const std::string& key) { return !Get(key).is_null(); }

std::string BuildSettings::GetString(const std::string& key, const std::string& fallback) {
    auto value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

long long BuildSettings::GetInt(const std::string& key, long long fallback) {
    auto value = Get(key);
    // Nothing is converted: 5 is returned, but 5.0 and "5" give the fallback.
    return value.is_number_integer() ? value.get<long long>() : fallback;
}

bool BuildSettings::GetBool(const std::string& key, bool fallback) {
    auto value = Get(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

nlohmann::json BuildSettings::Json() {
    auto& s = TheSettings();
    std::lock_guard lock(s.mutex);
    return s.json;
}

}  // namespace engine
