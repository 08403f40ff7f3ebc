#pragma once
// The client-secret token of Apple's token endpoint: a JSON Web Token signed with ES256.

#include <cstdint>
#include <string>

namespace Zelk::Login {

struct AppleClientSecretClaims {
    std::string keyId;
    std::string teamId;
    std::string audience;
    std::string serviceId;
    int64_t issuedAt = 0;  // seconds since 1970-01-01 UTC; the token expires an hour later
};

int64_t NowUnixSeconds();

// header.claims.signature, each Base64url without padding; the signature is the raw 64-byte
// r || s of ECDSA P-256 over SHA-256. `keyBase64` is the Base64 of a PKCS #8 key. Throws
// std::runtime_error (naming no part of the key) when it does not load.
std::string SignAppleClientSecret(const std::string& keyBase64, const AppleClientSecretClaims& claims);

// Base64url without padding.
std::string Base64Url(const std::string& bytes);

}  // namespace Zelk::Login
