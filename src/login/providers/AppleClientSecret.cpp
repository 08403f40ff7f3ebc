/*
 * Makes the signed token, a JWT with ES256, that serves as the client secret for Sign in with
 * Apple. The header and claims are serialised and encoded once, that exact text is signed with the
 * EC key, and the signature is recoded and appended. Failures to load the key or to sign are
 * thrown as runtime_error, so no partial token is returned.
 */
#include "login/providers/AppleClientSecret.hpp"

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/util/Base64.hpp"

namespace Zelk::Login {
namespace {

constexpr int64_t kLifetimeSeconds = 3600;
// A P-256 signature holds two numbers of 32 bytes, which makes 64 bytes in the token.
constexpr int kCoordinateBytes = 32;

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct SignatureFree {
    void operator()(ECDSA_SIG* signature) const { ECDSA_SIG_free(signature); }
};

std::unique_ptr<EVP_PKEY, KeyFree> LoadKey(const std::string& keyBase64) {
    const auto der = Zelk::Common::Util::Base64Decode(keyBase64);
    if (!der || der->empty()) throw std::runtime_error("the Apple signing key is not Base64");
    // The d2i call advances the pointer it is given, so it gets a copy.
    const unsigned char* cursor = der->data();
    EVP_PKEY* key = d2i_AutoPrivateKey(nullptr, &cursor, static_cast<long>(der->size()));
    if (key == nullptr) throw std::runtime_error("the Apple signing key does not load");
    // Takes ownership before the type check, so the key is freed if that check throws.
    std::unique_ptr<EVP_PKEY, KeyFree> owned(key);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_EC) throw std::runtime_error("the Apple signing key is not an EC key");
    return owned;
}

// OpenSSL returns the signature as a DER sequence of variable length, while ES256 wants r and s
// side by side at fixed width.
std::string RawSignature(const std::vector<unsigned char>& der) {
    const unsigned char* cursor = der.data();
    std::unique_ptr<ECDSA_SIG, SignatureFree> signature(d2i_ECDSA_SIG(nullptr, &cursor, static_cast<long>(der.size())));
    if (!signature) throw std::runtime_error("the client secret's signature does not read");
    const BIGNUM* r = ECDSA_SIG_get0_r(signature.get());
    const BIGNUM* s = ECDSA_SIG_get0_s(signature.get());
    std::string raw(2 * kCoordinateBytes, '\0');
    // Pads on the left with zeros: an r of 31 bytes gets one leading zero byte, so s still starts
    // at byte 32. A number too large for 32 bytes makes the call return -1 and ends in the throw.
    if (BN_bn2binpad(r, reinterpret_cast<unsigned char*>(raw.data()), kCoordinateBytes) != kCoordinateBytes ||
        BN_bn2binpad(s, reinterpret_cast<unsigned char*>(raw.data()) + kCoordinateBytes, kCoordinateBytes) != kCoordinateBytes) {
        throw std::runtime_error("the client secret's signature is not P-256");
    }
    return raw;
}

}  // namespace

int64_t NowUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Base64 in the form JWT uses, without padding and with - and _ for + and /. The single byte "a"
// encodes as "YQ==" and comes out as "YQ".
std::string Base64Url(const std::string& bytes) {
    std::string text = Zelk::Common::Util::Base64Encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+') c = '-';
        if (c == '/') c = '_';
    }
    return text;
}

std::string SignAppleClientSecret(const std::string& keyBase64, const AppleClientSecretClaims& claims) {
    auto key = LoadKey(keyBase64);
    nlohmann::ordered_json header = {{"alg", "ES256"}, {"kid", claims.keyId}, {"typ", "JWT"}};
    nlohmann::ordered_json payload = {{"iss", claims.teamId},
                                      {"iat", claims.issuedAt},
                                      {"exp", claims.issuedAt + kLifetimeSeconds},
                                      {"aud", claims.audience},
                                      {"sub", claims.serviceId}};
    const std::string signingInput = Base64Url(header.dump()) + "." + Base64Url(payload.dump());

    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    std::size_t length = 0;
    // The first EVP_DigestSign, with no buffer, only asks for the largest size the signature may
    // take.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(signingInput.data()),
                       signingInput.size()) != 1) {
        throw std::runtime_error("the client secret cannot be signed");
    }
    std::vector<unsigned char> der(length);
    if (EVP_DigestSign(context.get(), der.data(), &length, reinterpret_cast<const unsigned char*>(signingInput.data()),
                       signingInput.size()) != 1) {
        throw std::runtime_error("the client secret cannot be signed");
    }
    // The second call sets length to the bytes really written, which can be fewer than first
    // reported; the spare tail is cut off before parsing.
    der.resize(length);
    return signingInput + "." + Base64Url(RawSignature(der));
}

}  // namespace Zelk::Login
