#pragma once
// The editor's twins of the encrypted settings: the same store, cipher, pass phrase and
// salt, keyed by the editor's own key enumeration.

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/util/TEncDec.hpp"
#include "foundation/util/TPlayerPrefs.hpp"

namespace ZelkEditor::Common {

namespace Enums {
// Declared in full with the editor's enumerations (EditorName 0).
enum class PlayerPrefsKey : int32_t;

constexpr std::optional<std::string_view> NameOf(PlayerPrefsKey key) {
    if (static_cast<int32_t>(key) == 0) {
        return "EditorName";
    }
    return std::nullopt;
}
}  // namespace Enums

using MyPlayerPrefs = Zelk::Common::Util::BasicPlayerPrefs<Enums::PlayerPrefsKey>;
using EncDec = Zelk::Common::Util::TEncDec;

}  // namespace ZelkEditor::Common
