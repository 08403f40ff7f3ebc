/*
 * Checks a cipher that derives its key and vector from a pass phrase and a salt, together with the
 * Base64 coding used for its stored text. Known answers pin the exact output, so a change that
 * still round-trips but could no longer read existing entries is caught. Other tests cover the
 * padding rule, the effect of changed secrets and the rejection of malformed input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/EncryptedSettingsKnownAnswers.hpp"
#include "foundation/util/Base64.hpp"
#include "foundation/util/TEncDec.hpp"

using Zelk::Common::Util::Base64Decode;
using Zelk::Common::Util::Base64Encode;
using Zelk::Common::Util::TEncDec;
using Zelk::Common::Util::TEncDecError;

namespace {

using kat::kEntries;
using kat::kIvHex;
using kat::kKeyHex;
using kat::kPassPhrase;
using kat::kSaltHex;
using KnownEntry = kat::Entry;

// Reads two digits at a time, so "0a1b" gives the bytes 10 and 27. A last unpaired digit is
// dropped, and std::stoi throws when a pair does not begin with a hex digit.
std::vector<uint8_t> FromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

// A template so that any range of bytes works, whatever container Key() and Iv() return. The high
// half of each byte comes first: 27 becomes "1b".
template <class Bytes>
std::string ToHex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

TEncDec KnownCipher() {
    TEncDec cipher;
    cipher.Init(kPassPhrase, FromHex(kSaltHex));
    return cipher;
}

TEST(TEncDecTest, DerivesTheKnownKeyAndVector) {
    const TEncDec cipher = KnownCipher();
    EXPECT_EQ(ToHex(cipher.Key()), kKeyHex);
    EXPECT_EQ(ToHex(cipher.Iv()), kIvHex);
}

TEST(TEncDecTest, EnciphersKnownEntriesToTheirStoredTexts) {
    const TEncDec cipher = KnownCipher();
    for (const KnownEntry& e : kEntries) {
        // Comparing with fixed text requires encryption to be deterministic: the same clear text
        // must give the same bytes every time, which lets an enciphered name serve as a lookup
        // key.
        EXPECT_EQ(Base64Encode(cipher.Encrypt(Bytes(e.keyName))), e.storedKey) << e.keyName;
        EXPECT_EQ(Base64Encode(cipher.Encrypt(Bytes(e.value))), e.storedValue) << e.keyName;
        const auto stored = Base64Decode(e.storedValue);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(cipher.Decrypt(*stored), Bytes(e.value)) << e.keyName;
    }
}

TEST(TEncDecTest, CipherLengthIsWholeBlocksWithAlwaysOnePadding) {
    const TEncDec cipher = KnownCipher();
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
        const auto out = cipher.Encrypt(std::vector<uint8_t>(n, 'x'));
        // Padding is added even to a full block: 15 bytes give 16, but 16 bytes give 16 * (16 / 16
        // + 1) = 32. Empty input therefore still yields one block.
        EXPECT_EQ(out.size(), 16 * (n / 16 + 1)) << n;
        EXPECT_EQ(cipher.Decrypt(out), std::vector<uint8_t>(n, 'x')) << n;
    }
    // One block of 16 bytes takes six Base64 groups of four characters, hence 24.
    EXPECT_EQ(Base64Encode(cipher.Encrypt({})).size(), 24u);
}

TEST(TEncDecTest, ADifferentSaltOrPassPhraseChangesEverything) {
    const TEncDec known = KnownCipher();
    TEncDec otherSalt;
    std::vector<uint8_t> salt = FromHex(kSaltHex);
    // Flips a single bit, the smallest possible change to the salt; key and vector must both
    // differ.
    salt.back() ^= 1;
    otherSalt.Init(kPassPhrase, salt);
    TEncDec otherPass;
    otherPass.Init("Zk7#qP2!vR9$wL4^tY6&uI8*oE1@aS3&", FromHex(kSaltHex));
    EXPECT_NE(otherSalt.Key(), known.Key());
    EXPECT_NE(otherSalt.Iv(), known.Iv());
    EXPECT_NE(otherPass.Key(), known.Key());
}

TEST(TEncDecTest, BadCipherBytesRaise) {
    const TEncDec cipher = KnownCipher();
    const auto good = *Base64Decode(kEntries[0].storedValue);
    // One byte short of whole blocks, so it must be refused for its length, as must the empty
    // input below, which lacks even a padding block.
    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    EXPECT_THROW(cipher.Decrypt(truncated), TEncDecError);
    EXPECT_THROW(cipher.Decrypt({}), TEncDecError);

    TEncDec other;
    other.Init("another pass phrase of 32 chars!", FromHex(kSaltHex));
    // A wrong key almost always leaves bad padding; this entry is checked to do so.
    EXPECT_THROW(other.Decrypt(*Base64Decode(kEntries[2].storedValue)), TEncDecError);
}

TEST(Base64Test, EncodesAndDecodesStrictly) {
    const struct { const char* clear; const char* text; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(Bytes(c.clear)), c.text);
        const auto back = Base64Decode(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, Bytes(c.clear));
    }
    // These bytes split into the six-bit values 62, 63, 62, 63, covering both symbols of the
    // standard alphabet that the URL variant replaces.
    EXPECT_EQ(Base64Encode({0xfb, 0xff, 0xbf}), "+/+/");

    // Strict decoding refuses wrong lengths, white space, misplaced or excess padding, text after
    // the padding, and characters outside the standard alphabet such as '-' and '!'.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v\n", " Zm9v", "Zm=v", "Zg==Zg==", "Zm9-", "====", "Zm9v!A=="}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
