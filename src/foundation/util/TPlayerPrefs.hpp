#pragma once
// Encrypted settings over the engine's key-value settings store.
//
//   TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, token);
//   if (TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken)) token = TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, "");
//
// Every entry is stored under the enciphered name of its key (the enumerator's name, or
// the decimal number for a value outside the enumeration) with an enciphered value, both
// in TEncDec's text form with the build's pass phrase. A stored value that does not
// decipher (damaged, or written with another pass phrase or salt) counts as absent: reads
// give the default and HasKey is false; the entry stays until it is written or deleted.
// Main thread only.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/PlayerPrefsKey.hpp"
#include "foundation/extensions/CommonDataExtensions.hpp"

namespace Zelk::Common::Util {

using LocalDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Entry operations by key name; shared by every key enumeration.
struct EncryptedEntries {
    static std::string EncryptName(std::string_view name);
    static void Set(std::string_view name, std::string_view value);
    // The deciphered value; nothing when absent or when it does not decipher.
    static std::optional<std::string> Get(std::string_view name);
    static void Delete(std::string_view name);

    // "2024-05-01", "2024-05-01 13:45", "2024-05-01T13:45:30", "2024/05/01 13:45:30.250".
    static std::optional<LocalDateTime> ParseDateTime(std::string_view text);
    static LocalDateTime LocalNow();
};

template <class Key>
class BasicPlayerPrefs {
public:
    static std::string KeyName(int64_t number) {
        if (number >= INT32_MIN && number <= INT32_MAX) {
            if (auto name = NameOf(static_cast<Key>(static_cast<int32_t>(number)))) {
                return std::string(*name);
            }
        }
        return std::to_string(number);
    }
    static std::string KeyName(Key keyType) { return KeyName(Number(keyType)); }

    // The settings key of the entry.
    static std::string EncryptKey(Key keyType) { return EncryptedEntries::EncryptName(KeyName(keyType)); }

    static bool HasKey(Key keyType) { return EncryptedEntries::Get(KeyName(keyType)).has_value(); }

    static void SetString(Key keyType, std::string_view value) { EncryptedEntries::Set(KeyName(keyType), value); }
    static std::string GetString(Key keyType, std::string_view defaultValue) {
        auto value = EncryptedEntries::Get(KeyName(keyType));
        return value ? *value : std::string(defaultValue);
    }

    static void SetBool(Key keyType, bool value) { SetString(keyType, value ? "1" : "0"); }
    // True exactly when the stored text parses as the integer 1.
    static bool GetBool(Key keyType, bool defaultValue) {
        auto value = EncryptedEntries::Get(KeyName(keyType));
        if (!value) {
            return defaultValue;
        }
        return Quorlo::Common::Extensions::CommonDataExtensions::TryParseInt(*value) == 1;
    }

    static void SetInt(Key keyType, int value) { SetString(keyType, std::to_string(value)); }
    // The stored integer; 0 when its text does not parse.
    static int GetInt(Key keyType, int defaultValue) {
        auto value = EncryptedEntries::Get(KeyName(keyType));
        return value ? Quorlo::Common::Extensions::CommonDataExtensions::ToInt(*value) : defaultValue;
    }

    // True and the stored date when the entry holds one; otherwise false and the current
    // local time.
    static bool GetDateTime(Key keyType, LocalDateTime& dateTime) {
        const std::string text = GetString(keyType, "");
        if (!text.empty()) {
            if (auto parsed = EncryptedEntries::ParseDateTime(text)) {
                dateTime = *parsed;
                return true;
            }
        }
        dateTime = EncryptedEntries::LocalNow();
        return false;
    }

    // Element i lives under key number k + i(i+1)/2, k being the number of `keyType`, so
    // an array overlaps the named keys after its base.
    static void SetIntArray(Key keyType, const std::vector<int>& values) {
        for (size_t i = 0; i < values.size(); ++i) {
            EncryptedEntries::Set(KeyName(ElementNumber(keyType, i)), std::to_string(values[i]));
        }
    }
    // `count` elements, each the stored integer or 0 when absent or not a number.
    static std::vector<int> GetIntArray(Key keyType, int count) {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) {
            auto value = EncryptedEntries::Get(KeyName(ElementNumber(keyType, static_cast<size_t>(i))));
            out.push_back(value ? Quorlo::Common::Extensions::CommonDataExtensions::ToInt(*value) : 0);
        }
        return out;
    }

    static void DeleteKey(Key keyType) { EncryptedEntries::Delete(KeyName(keyType)); }

private:
    static int64_t Number(Key keyType) { return static_cast<int64_t>(static_cast<int32_t>(keyType)); }
    static int64_t ElementNumber(Key keyType, size_t i) {
        const int64_t n = static_cast<int64_t>(i);
        return Number(keyType) + n * (n + 1) / 2;
    }
};

using TPlayerPrefs = BasicPlayerPrefs<Data::Enums::PlayerPrefsKey>;

}  // namespace Zelk::Common::Util
