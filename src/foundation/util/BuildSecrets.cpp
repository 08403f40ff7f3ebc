/*
 * Reads the pass phrase and the salt of the encrypted settings from the build settings, throwing
 * TEncDecError instead of handing back a missing or malformed value. The salt is decoded from hex
 * here, so callers receive raw bytes.
 */
#include "foundation/util/BuildSecrets.hpp"

#include "engine/BuildSettings.hpp"
#include "foundation/util/TEncDec.hpp"

namespace Zelk::Common::Util {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string BuildSecrets::EncryptedSettingsPassPhrase() {
    std::string passPhrase = engine::BuildSettings::GetString(std::string(kPassPhraseKey));
    if (passPhrase.empty()) {
        throw TEncDecError("the build settings hold no pass phrase for the encrypted settings");
    }
    return passPhrase;
}

std::vector<uint8_t> BuildSecrets::EncryptedSettingsSalt() {
    const std::string hex = engine::BuildSettings::GetString(std::string(kSaltKey));
    // This also makes the length even, so hex[i + 1] in the loop stays in bounds; an empty setting
    // ends here too.
    if (hex.size() != 2 * TEncDec::kSaltSize) {
        throw TEncDecError("the build settings hold no 13-byte salt for the encrypted settings");
    }
    std::vector<uint8_t> salt;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            throw TEncDecError("the salt of the encrypted settings is not hexadecimal");
        }
        // Two digits make one byte: "a7" gives 10 * 16 + 7 = 167.
        salt.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return salt;
}

}  // namespace Zelk::Common::Util
