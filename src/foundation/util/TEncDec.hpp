#pragma once
// Deterministic enciphering of the encrypted settings: AES-256-CBC with PKCS #7 padding,
// key and initialisation vector derived from a pass phrase and a 13-byte salt, texts as
// UTF-8 bytes, cipher bytes as Base64.
//
//   std::string stored = TEncDec::Encrypt("GoogleToken", passPhrase);   // text form
//   std::string clear  = TEncDec::Decrypt(stored, passPhrase);          // throws TEncDecError
//
// The same key and vector serve every call, so a text always enciphers to the same
// stored form; that is what lets a settings key be computed again to look it up. The
// derivation is fixed: any other one makes values stored by earlier builds unreadable.
// The salt is a build setting ("encryptedSettingsSaltHex", 26 hex digits).

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::Common::Util {

// A text that is not Base64, cipher bytes that do not decipher, or a missing setting.
class TEncDecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TEncDec {
public:
    static constexpr size_t kSaltSize = 13;

    // The cipher object of this pass phrase with the build's salt, derived on first use
    // and kept for the process.
    static TEncDec& GetInstance(const std::string& password);

    // The build's salt; throws TEncDecError when the setting is missing or malformed.
    static std::vector<uint8_t> ConfiguredSalt();

    // Forgets every cached cipher object (tests that change the build settings).
    static void ClearCacheForTests();

    TEncDec() = default;

    // Derives the key and the initialisation vector (see the .cpp for the exact steps).
    void Init(std::string_view password, const std::vector<uint8_t>& salt);

    std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& clearData) const;
    std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& cipherData) const;

    const std::array<uint8_t, 32>& Key() const { return key_; }
    const std::array<uint8_t, 16>& Iv() const { return iv_; }

    static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& clearData, const std::string& password);
    static std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& cipherData, const std::string& password);

    // Text form: Base64 of the enciphered UTF-8 bytes, and back.
    static std::string Encrypt(std::string_view text, const std::string& password);
    static std::string Decrypt(std::string_view text, const std::string& password);

    // Enciphers the whole file `fileIn` into `fileOut`, replacing it atomically.
    static void Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                        const std::string& password);

private:
    std::array<uint8_t, 32> key_{};
    std::array<uint8_t, 16> iv_{};
};

}  // namespace Zelk::Common::Util
