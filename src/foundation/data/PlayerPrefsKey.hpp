/*
 * Defines the keys of the encrypted settings and turns each into its name as text, which points at
 * a string literal and so stays valid for the life of the program.
 */
#pragma once
// Names of the encrypted settings.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelk::Common::Data::Enums {

enum class PlayerPrefsKey : int32_t {
    AccessToken = 0,
    Customize = 1,
    EditorName = 2,
    GoogleRefreshToken = 3,
    GoogleToken = 4,
    AppleRefreshToken = 5,
    AppleToken = 6,
};

// The enumerator's name, or nothing for a number outside the enumeration.
constexpr std::optional<std::string_view> NameOf(PlayerPrefsKey key) {
    // A new enumerator needs its own case here, or its name comes back empty.
    switch (key) {
        case PlayerPrefsKey::AccessToken: return "AccessToken";
        case PlayerPrefsKey::Customize: return "Customize";
        case PlayerPrefsKey::EditorName: return "EditorName";
        case PlayerPrefsKey::GoogleRefreshToken: return "GoogleRefreshToken";
        case PlayerPrefsKey::GoogleToken: return "GoogleToken";
        case PlayerPrefsKey::AppleRefreshToken: return "AppleRefreshToken";
        case PlayerPrefsKey::AppleToken: return "AppleToken";
    }
    // Reached by a number cast to the enumeration without a member, such as 7.
    return std::nullopt;
}

}  // namespace Zelk::Common::Data::Enums
