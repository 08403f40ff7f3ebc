#pragma once
// The settings of the build (server hosts, addresses, pass phrases, client ids...), read once at
// start from the JSON file given with --settings. Never compiled into the source; values are
// never logged. Keys are top-level names, or JSON pointers when they start with '/'
// ("/google/clientId"). Thread-safe.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class BuildSettings {
public:
    // Reads the file; on failure logs why (not the content), keeps an empty set and returns false.
    static bool LoadFile(const std::filesystem::path& file);
    // Replaces the settings with `settings` (an object), for tests and tools.
    static void LoadJson(nlohmann::json settings);

    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static long long GetInt(const std::string& key, long long fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    // The value under `key`, or null.
    static nlohmann::json Get(const std::string& key);
    // A copy of the whole set.
    static nlohmann::json Json();
};

}  // namespace engine
