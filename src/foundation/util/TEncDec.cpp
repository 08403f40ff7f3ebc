/*
 * Turns a pass phrase and the build's salt into one AES key and vector and runs data through
 * OpenSSL with them. The static byte overloads fetch a TEncDec from GetInstance, which derives it
 * on a cache miss, and call its member overloads; those share RunCipher for both directions. The
 * text overloads wrap the byte overloads in Base64, while the file overload writes raw cipher
 * bytes. The cache is shared by the whole process and guarded by its own mutex.
 */
#include "foundation/util/TEncDec.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/Files.hpp"
#include "foundation/util/Base64.hpp"
#include "foundation/util/BuildSecrets.hpp"

namespace Zelk::Common::Util {

namespace {

using Digest = std::array<uint8_t, SHA_DIGEST_LENGTH>;

Digest Sha1(const uint8_t* data, size_t size) {
    Digest out{};
    SHA1(data, size, out.data());
    return out;
}

// Block k of the derived stream: H(decimal digits of k, none for 0, followed by B).
Digest Block(int k, const Digest& base) {
    if (k > 999) {
        throw TEncDecError("key derivation ran past its last block");
    }
    std::vector<uint8_t> input;
    if (k > 0) {
        const std::string digits = std::to_string(k);
        input.assign(digits.begin(), digits.end());
    }
    input.insert(input.end(), base.begin(), base.end());
    return Sha1(input.data(), input.size());
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::vector<uint8_t> RunCipher(bool encrypt, const std::vector<uint8_t>& input,
                               const std::array<uint8_t, 32>& key, const std::array<uint8_t, 16>& iv) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw TEncDecError("the cipher could not be set up");
    }
    // Padding adds 1 to 16 bytes, so 16 spare bytes hold the longest result: 16 bytes of input
    // become 32, and empty input becomes 16.
    std::vector<uint8_t> out(input.size() + 16);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        throw TEncDecError(encrypt ? "enciphering failed" : "the data does not decipher");
    }
    int last = 0;
    // When enciphering, this writes the padded last block. When deciphering, it checks and strips
    // the padding, and it fails for input that is empty or not a multiple of 16 bytes long.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        throw TEncDecError(encrypt ? "enciphering failed" : "the data does not decipher");
    }
    out.resize(static_cast<size_t>(written + last));
    return out;
}

std::mutex cacheMutex;
// The salt is part of the key, so a changed build setting gets its own entry. References from
// GetInstance point at these objects and dangle once ClearCacheForTests has run.
std::map<std::pair<std::string, std::vector<uint8_t>>, std::unique_ptr<TEncDec>> cache;

}  // namespace

void TEncDec::Init(std::string_view password, const std::vector<uint8_t>& salt) {
    // Base value: the 99-fold SHA-1 of the pass phrase followed by the salt.
    std::vector<uint8_t> seed(password.begin(), password.end());
    seed.insert(seed.end(), salt.begin(), salt.end());
    Digest base = Sha1(seed.data(), seed.size());
    // One hash is already done above, so 98 more rounds make the 99.
    for (int i = 0; i < 98; ++i) {
        base = Sha1(base.data(), base.size());
    }
    const Digest t0 = Block(0, base);
    const Digest t1 = Block(1, base);
    const Digest t2 = Block(2, base);

    // The key is the first 32 bytes of the stream T0 T1. The vector is read as a second
    // request that restarts at offset 8 of that buffer instead of 32: bytes 8..15 of T0,
    // then the first 8 bytes of T2. Stored values depend on this quirk.
    std::copy(t0.begin(), t0.end(), key_.begin());
    // The 20 bytes of T0 and the first 12 of T1 fill the 32-byte key; the last 8 bytes of T1 go
    // unused.
    std::copy(t1.begin(), t1.begin() + 12, key_.begin() + 20);
    std::copy(t0.begin() + 8, t0.begin() + 16, iv_.begin());
    std::copy(t2.begin(), t2.begin() + 8, iv_.begin() + 8);
}

std::vector<uint8_t> TEncDec::Encrypt(const std::vector<uint8_t>& clearData) const {
    return RunCipher(true, clearData, key_, iv_);
}

std::vector<uint8_t> TEncDec::Decrypt(const std::vector<uint8_t>& cipherData) const {
    return RunCipher(false, cipherData, key_, iv_);
}

std::vector<uint8_t> TEncDec::ConfiguredSalt() {
    return BuildSecrets::EncryptedSettingsSalt();
}

TEncDec& TEncDec::GetInstance(const std::string& password) {
    // The salt is read on each call, so a missing or malformed setting throws even when a cipher
    // object is already cached.
    std::vector<uint8_t> salt = ConfiguredSalt();
    std::lock_guard<std::mutex> guard(cacheMutex);
    auto key = std::make_pair(password, std::move(salt));
    auto found = cache.find(key);
    if (found == cache.end()) {
        auto made = std::make_unique<TEncDec>();
        // Init runs before the object enters the map, so a throw leaves no underived entry behind,
        // and it must read key before the next line moves it away.
        made->Init(key.first, key.second);
        found = cache.emplace(std::move(key), std::move(made)).first;
    }
    return *found->second;
}

void TEncDec::ClearCacheForTests() {
    std::lock_guard<std::mutex> guard(cacheMutex);
    cache.clear();
}

std::vector<uint8_t> TEncDec::Encrypt(const std::vector<uint8_t>& clearData, const std::string& password) {
    return GetInstance(password).Encrypt(clearData);
}

std::vector<uint8_t> TEncDec::Decrypt(const std::vector<uint8_t>& cipherData, const std::string& password) {
    return GetInstance(password).Decrypt(cipherData);
}

std::string TEncDec::Encrypt(std::string_view text, const std::string& password) {
    return Base64Encode(Encrypt(std::vector<uint8_t>(text.begin(), text.end()), password));
}

std::string TEncDec::Decrypt(std::string_view text, const std::string& password) {
    // An empty text decodes to zero bytes and then fails in RunCipher, because even an empty clear
    // text enciphers to one 16-byte block, or 24 Base64 characters.
    std::optional<std::vector<uint8_t>> bytes = Base64Decode(text);
    if (!bytes) {
        throw TEncDecError("the stored text is not Base64");
    }
    const std::vector<uint8_t> clear = Decrypt(*bytes, password);
    return std::string(clear.begin(), clear.end());
}

void TEncDec::Encrypt(const std::filesystem::path& fileIn, const std::filesystem::path& fileOut,
                      const std::string& password) {
    std::ifstream in(fileIn, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + fileIn.string());
    }
    // The input is read and enciphered in full before fileOut is touched, so a failure up to there
    // leaves the old output as it was.
    const std::vector<uint8_t> clear((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> cipher = Encrypt(clear, password);
    engine::WriteFileAtomic(fileOut, std::string_view(reinterpret_cast<const char*>(cipher.data()), cipher.size()));
}

}  // namespace Zelk::Common::Util
