#pragma once
// The build settings of the encrypted settings: the pass phrase and the 13 salt bytes.
// Neither has a value in source; a deployment's settings file supplies both. Neither is
// ever written to the log.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Common::Util {

struct BuildSecrets {
    static constexpr std::string_view kPassPhraseKey = "encryptedSettingsPassPhrase";
    static constexpr std::string_view kSaltKey = "encryptedSettingsSaltHex";  // 26 hex digits

    // Throw TEncDecError when the setting is missing or malformed.
    static std::string EncryptedSettingsPassPhrase();
    static std::vector<uint8_t> EncryptedSettingsSalt();
};

}  // namespace Zelk::Common::Util
