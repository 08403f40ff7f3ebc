#pragma once
// Known answers of the encrypted settings, computed outside this code base with a standard
// SHA-1 and AES: a fixed pass phrase and salt, the key and vector they derive, and the
// stored texts of four entries.

namespace kat {

constexpr const char* kPassPhrase = "Zk7#qP2!vR9$wL4^tY6&uI8*oE1@aS3%";
constexpr const char* kSaltHex = "0a1b2c3d4e5f60718293a4b5c6";
constexpr const char* kKeyHex = "f9b0a318bd9196c15864d2d73148640ae7f635536fa745b691112f426aae467a";
constexpr const char* kIvHex = "5864d2d73148640a0d67c7b0a804a634";

struct Entry {
    const char* keyName;
    const char* value;
    const char* storedKey;
    const char* storedValue;
};

constexpr Entry kGoogleToken{"GoogleToken", "ya29.a0-test-access-token", "cgTLeTtEsoJIfM/gwjiAdA==",
                             "qBwKmC9bShKJzR8NR8tFsFkgv/BeID4dcW2lT8iD2qA="};
constexpr Entry kGoogleRefreshToken{"GoogleRefreshToken", "1//0g-test-refresh-token",
                                    "1W3uB14smilI+d2lXou7Zn5lqzp33AB8p7hlnzqJokk=",
                                    "c7P8r/F5sgmz1I/Pw3eFddoaTP9LpLOCyrPk47Eyqs0="};
constexpr Entry kAppleToken{"AppleToken", "", "NB9F/YNYgwBKrJ2fg3tLVA==", "DBJATFRo2qz+p/JSOwd+Ig=="};
constexpr Entry kNumber7{"7", "42", "+D+Eq9UaV8vt4J0+AiVJbw==", "a8R9fCmZQSSv/HYb1ICyXA=="};

constexpr Entry kEntries[] = {kGoogleToken, kGoogleRefreshToken, kAppleToken, kNumber7};

}  // namespace kat
