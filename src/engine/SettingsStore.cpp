/*
 * Holds settings in a map that is filled from a JSON file on first use and written back whole
 * after each change. The public calls that touch the values take mutex_ and then call
 * EnsureLoaded, apart from Save, which only retries a write that is still due. Setters go through
 * Set, which updates the map, marks it dirty and calls WriteLocked. A file that exists but cannot
 * be used sets keepFile_, which turns later writes into no-ops.
 */
#include "engine/SettingsStore.hpp"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"

namespace engine {

namespace {

struct Holder {
    std::mutex mutex;
    std::unique_ptr<SettingsStore> store;
};

Holder& TheHolder() {
    // Never deleted, so the store stays usable while other static objects are destroyed at exit.
    static Holder* holder = new Holder;
    return *holder;
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SettingsStore& SettingsStore::Instance() {
    auto& h = TheHolder();
    std::lock_guard lock(h.mutex);
    if (!h.store) h.store = std::make_unique<SettingsStore>(DataFolder::Path() / "settings.json");
    return *h.store;
}

// Destroys the store, so references obtained from Instance() earlier must not be used afterwards.
void SettingsStore::ResetForTests() {
    auto& h = TheHolder();
    std::lock_guard lock(h.mutex);
    h.store.reset();
}

// Call with mutex_ held; it fills mutable members, which is why const getters can load the file.
void SettingsStore::EnsureLoaded() const {
    if (loaded_) return;
    // Set before reading, so a missing or broken file is tried once and not on every call.
    loaded_ = true;
    auto text = ReadFile(file_);
    if (!text) {
        std::error_code ec;
        const auto status = std::filesystem::status(file_, ec);
        // No file yet is the normal first start: the map stays empty and writing remains allowed.
        if (status.type() == std::filesystem::file_type::not_found) return;
        // The file is there but its bytes cannot be had: keep it as it is for a later start.
        spdlog::error("The settings file {} cannot be read; changes are kept in memory only", file_.string());
        keepFile_ = true;
        return;
    }
    try {
        auto json = nlohmann::json::parse(*text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        for (auto& [key, value] : json.items()) {
            if (value.is_string()) {
                values_[key] = value.get<std::string>();
            } else if (value.is_number_integer()) {
                values_[key] = value.get<int>();
            } else if (value.is_number_float()) {
                // The JSON number form decides the type: 2.0f is written as 2.0 and comes back as
                // a float, while 2 comes back as an int.
                values_[key] = value.get<float>();
            }
        }
    } catch (const std::exception&) {
        // The parser's message quotes what it read, and the file holds tokens: name the file only.
        spdlog::error("The settings file {} cannot be read (not a JSON object); changes are kept in memory only",
                      file_.string());
        // Drops entries copied before the failure, so a half-read file never shows through.
        values_.clear();
        keepFile_ = true;
    }
}

template <class T>
static T Read(const std::map<std::string, std::variant<std::string, int, float>>& values, const std::string& key,
              const T& fallback) {
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    // The stored type must match exactly, with no conversion: after SetInt("size", 3),
    // GetFloat("size", 0.5f) gives 0.5.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return Read(values_, key, fallback);
}

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return Read(values_, key, fallback);
}

float SettingsStore::GetFloat(const std::string& key, float fallback) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return Read(values_, key, fallback);
}

bool SettingsStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return values_.count(key) > 0;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }

void SettingsStore::Set(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    values_[key] = std::move(value);
    // Marked before the write and cleared only after it succeeds, so Save can retry a failed one.
    dirty_ = true;
    WriteLocked();
}

void SettingsStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    // An absent key changes nothing, so the file is not rewritten.
    if (values_.erase(key) == 0) return;
    dirty_ = true;
    WriteLocked();
}

void SettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    values_.clear();
    dirty_ = true;
    WriteLocked();
}

void SettingsStore::Save() {
    std::lock_guard lock(mutex_);
    if (dirty_) WriteLocked();
}

// Call with mutex_ held. A write failure is logged, not thrown: the caller's change stays in the
// map.
void SettingsStore::WriteLocked() {
    if (keepFile_) return;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : values_) {
        const std::string& key = entry.first;
        std::visit([&json, &key](const auto& v) { json[key] = v; }, entry.second);
    }
    try {
        // Values may hold text from outside (tokens, ids): bytes that are not UTF-8 are replaced.
        WriteFileAtomic(file_, json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), /*ownerOnly=*/true);
        dirty_ = false;
    } catch (const std::exception& e) {
        spdlog::error("The settings file {} cannot be written: {}", file_.string(), e.what());
    }
}

}  // namespace engine
