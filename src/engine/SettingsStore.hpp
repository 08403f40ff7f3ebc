#pragma once
// The platform's key-value settings store: strings, integers and floats under text keys,
// kept in one JSON file in the data folder ("settings.json"). Every change is written at once,
// atomically, with owner-only permissions. A value read as another type than it was stored
// gives the default. A file that exists but cannot be read or parsed is logged and left
// untouched for the rest of the process; changes then stay in memory. Thread-safe.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <variant>

namespace engine {

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path file);

    // The store in the current data folder.
    static SettingsStore& Instance();
    // Forgets the instance, so that the next Instance() reads the file of the data folder set
    // then (tests point DataFolder at a temporary folder first).
    static void ResetForTests();

    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes pending changes (after a failed write); changes are otherwise written at once.
    void Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<std::string, int, float>;
    void EnsureLoaded() const;
    void Set(const std::string& key, Value value);
    void WriteLocked();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, Value> values_;
    // Set when the file exists but could not be read or parsed: it is then never overwritten
    // by this process, and changes live in memory only.
    mutable bool keepFile_ = false;
    bool dirty_ = false;
};

}  // namespace engine
