/*
 * Tests a typed settings layer that enciphers both the name and the value of each entry before
 * they reach the engine's settings store. Each test gets its own data folder and a known pass
 * phrase and salt placed in the build settings, so stored texts can be compared with fixed
 * answers. Entries are written through the typed layer and inspected in the raw store, or damaged
 * there and read back. The secrets, the derived cipher and the store are all process-wide, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuildSettings.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "foundation/EncryptedSettingsKnownAnswers.hpp"
#include "foundation/editor/MyPlayerPrefs.hpp"
#include "foundation/util/Base64.hpp"
#include "foundation/util/TEncDec.hpp"
#include "foundation/util/TPlayerPrefs.hpp"

using Zelk::Common::Data::Enums::PlayerPrefsKey;
using Zelk::Common::Util::LocalDateTime;
using Zelk::Common::Util::TEncDec;
using Zelk::Common::Util::TEncDecError;
using Zelk::Common::Util::TPlayerPrefs;

namespace {

using kat::kPassPhrase;
using kat::kSaltHex;

constexpr const char* kGoogleTokenKey = kat::kGoogleToken.storedKey;
constexpr const char* kGoogleTokenValue = kat::kGoogleToken.storedValue;
constexpr const char* kRefreshKey = kat::kGoogleRefreshToken.storedKey;
constexpr const char* kRefreshValue = kat::kGoogleRefreshToken.storedValue;
constexpr const char* kAppleTokenKey = kat::kAppleToken.storedKey;
// The Apple token's known answer has an empty clear text, so its stored value doubles as the
// cipher text of "".
constexpr const char* kEmptyValue = kat::kAppleToken.storedValue;
constexpr const char* kKey7 = kat::kNumber7.storedKey;
constexpr const char* kValue42 = kat::kNumber7.storedValue;

// Isolates every test from the real settings: the store points to a temporary folder and the build
// settings are put back afterwards.
class TPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before UseSecrets replaces the settings, so TearDown can restore them and
        // UseSecrets can build on them.
        savedSettings = engine::BuildSettings::Json();
        // Process id and test name keep parallel runs apart. A folder left by an aborted run under
        // the same name is removed first.
        folder = std::filesystem::temp_directory_path() /
                 ("tplayerprefs-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetForTests(folder);
        // The store is dropped after the folder is switched, so the next use of it works on this
        // test's folder.
        engine::SettingsStore::ResetForTests();
        UseSecrets(kPassPhrase, kSaltHex);
    }
    void TearDown() override {
        // The store goes first, while its folder is still the current one; the folder itself is
        // removed last.
        engine::SettingsStore::ResetForTests();
        engine::DataFolder::Reset();
        engine::BuildSettings::LoadJson(savedSettings);
        TEncDec::ClearCacheForTests();
        std::filesystem::remove_all(folder);
    }
    // Installs a pass phrase and salt on top of the saved settings, leaving other entries alone.
    // It may be called again within a test to act as a build with different secrets.
    void UseSecrets(const std::string& passPhrase, const std::string& saltHex) {
        nlohmann::json settings = savedSettings.is_object() ? savedSettings : nlohmann::json::object();
        settings["encryptedSettingsPassPhrase"] = passPhrase;
        settings["encryptedSettingsSaltHex"] = saltHex;
        engine::BuildSettings::LoadJson(settings);
        // Without this the cipher derived from the previous secrets could stay in use and the new
        // settings would have no effect.
        TEncDec::ClearCacheForTests();
    }
    engine::SettingsStore& store() { return engine::SettingsStore::Instance(); }

    nlohmann::json savedSettings;
    std::filesystem::path folder;
};

TEST_F(TPlayerPrefsTest, StoresKnownEnciphertextsUnderKnownKeys) {
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "ya29.a0-test-access-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::GoogleRefreshToken, "1//0g-test-refresh-token");
    TPlayerPrefs::SetString(PlayerPrefsKey::AppleToken, "");
    TPlayerPrefs::SetInt(static_cast<PlayerPrefsKey>(7), 42);  // outside the enumeration: named "7"

    // The raw store is read here, so these lines pin the on-disk names and values and not merely a
    // round trip.
    EXPECT_EQ(store().GetString(kGoogleTokenKey), kGoogleTokenValue);
    EXPECT_EQ(store().GetString(kRefreshKey), kRefreshValue);
    EXPECT_EQ(store().GetString(kAppleTokenKey), kEmptyValue);
    EXPECT_EQ(store().GetString(kKey7), kValue42);
    EXPECT_EQ(TPlayerPrefs::EncryptKey(PlayerPrefsKey::GoogleToken), kGoogleTokenKey);

    // Read back through a fresh store from the file, as on the next start.
    engine::SettingsStore::ResetForTests();
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, "?"), "ya29.a0-test-access-token");
    // An entry stored as empty text is present: it gives "" and not the default, and HasKey is
    // true.
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleToken, "?"), "");
    EXPECT_EQ(TPlayerPrefs::GetInt(static_cast<PlayerPrefsKey>(7), -1), 42);
    EXPECT_TRUE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleToken));

    // Nothing is stored in the clear, and the file is the owner's only.
    const auto text = *engine::ReadFile(store().File());
    EXPECT_EQ(text.find("GoogleToken"), std::string::npos);
    EXPECT_EQ(text.find("ya29"), std::string::npos);
    const auto perms = std::filesystem::status(store().File()).permissions();
    // Masks the group and other permission bits; none may be set.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_F(TPlayerPrefsTest, AbsentEntriesGiveDefaultsAndDeleteRemoves) {
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleRefreshToken));
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleRefreshToken, "dflt"), "dflt");
    EXPECT_EQ(TPlayerPrefs::GetInt(PlayerPrefsKey::AppleRefreshToken, 9), 9);
    EXPECT_TRUE(TPlayerPrefs::GetBool(PlayerPrefsKey::AppleRefreshToken, true));
    // Deleting an absent entry must be harmless, so callers need not ask HasKey first.
    TPlayerPrefs::DeleteKey(PlayerPrefsKey::AppleRefreshToken);  // nothing to delete

    TPlayerPrefs::SetString(PlayerPrefsKey::AppleRefreshToken, "r1");
    TPlayerPrefs::SetString(PlayerPrefsKey::AppleRefreshToken, "r2");  // replaces
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleRefreshToken, ""), "r2");
    TPlayerPrefs::DeleteKey(PlayerPrefsKey::AppleRefreshToken);
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleRefreshToken));
    // Asks the raw store too, since HasKey above would also be false for an entry that is still
    // there but cannot be deciphered.
    EXPECT_FALSE(store().HasKey(TPlayerPrefs::EncryptKey(PlayerPrefsKey::AppleRefreshToken)));
}

// Both readers work on the stored text, whichever setter wrote it. GetBool accepts only 1, after
// trimming, so "2" is false although GetInt gives 2. Text that is not a number gives false and 0,
// and not the defaults true and 77, because the entry exists.
TEST_F(TPlayerPrefsTest, BoolsAndIntsReadTheStoredText) {
    const struct { const char* text; bool asBool; int asInt; } cases[] = {
        {"1", true, 1}, {"0", false, 0}, {"2", false, 2}, {" 1 ", true, 1}, {"yes", false, 0}, {"", false, 0},
        {"-5", false, -5},
    };
    for (const auto& c : cases) {
        TPlayerPrefs::SetString(PlayerPrefsKey::Customize, c.text);
        EXPECT_EQ(TPlayerPrefs::GetBool(PlayerPrefsKey::Customize, true), c.asBool) << '"' << c.text << '"';
        EXPECT_EQ(TPlayerPrefs::GetInt(PlayerPrefsKey::Customize, 77), c.asInt) << '"' << c.text << '"';
    }
    TPlayerPrefs::SetBool(PlayerPrefsKey::Customize, true);
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::Customize, ""), "1");
    TPlayerPrefs::SetBool(PlayerPrefsKey::Customize, false);
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::Customize, ""), "0");
}

// A value that fails to decode or decipher is treated like an absent one: the default is returned,
// a warning names the key, and the stored text stays until something overwrites it.
TEST_F(TPlayerPrefsTest, AnEntryThatDoesNotDecipherCountsAsAbsent) {
    engine::LogCapture log;
    const std::string key = TPlayerPrefs::EncryptKey(PlayerPrefsKey::GoogleToken);
    // Three kinds of damage: characters outside Base64; valid Base64 that decodes to 3 bytes, not
    // a whole block; and a good value whose first character is skipped by the pointer step, which
    // leaves a length that is no multiple of four.
    for (const char* damaged : {"not base64!", "AAAA", kRefreshValue + 1}) {
        store().SetString(key, damaged);
        EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken)) << damaged;
        EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, "dflt"), "dflt") << damaged;
        EXPECT_TRUE(store().HasKey(key)) << "the entry is left for a later write";
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GoogleToken"));

    // Written by a build with another salt: unreadable here, absent rather than an error.
    UseSecrets(kPassPhrase, "0ae7a722b83bcf0e2a3aa2febd");
    TPlayerPrefs::SetString(PlayerPrefsKey::AppleToken, "other build");
    const std::string otherKey = TPlayerPrefs::EncryptKey(PlayerPrefsKey::AppleToken);
    const std::string otherValue = store().GetString(otherKey);
    UseSecrets(kPassPhrase, kSaltHex);
    // The foreign value is moved under the name this build computes. Under its own foreign name it
    // would simply not be found, and the failure to decipher would go untested.
    store().SetString(TPlayerPrefs::EncryptKey(PlayerPrefsKey::AppleToken), otherValue);
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleToken, "dflt"), "dflt");
    // A damaged value never reaches the log.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(otherValue), std::string::npos);
    }
}

// Unlike a damaged entry, unusable secrets are an error even for HasKey: reporting every entry as
// absent would hide a wrong configuration. The cases are an empty pass phrase, an empty salt, a
// salt of only two bytes and one with characters that are not hex.
TEST_F(TPlayerPrefsTest, MissingOrMalformedSecretsRaise) {
    for (const auto& [pass, salt] : std::vector<std::pair<std::string, std::string>>{
             {"", kSaltHex}, {kPassPhrase, ""}, {kPassPhrase, "0a1b"}, {kPassPhrase, "zzab24a33fd444b4f0018ac510"}}) {
        UseSecrets(pass, salt);
        EXPECT_THROW(TPlayerPrefs::SetString(PlayerPrefsKey::GoogleToken, "x"), TEncDecError) << pass << "/" << salt;
        EXPECT_THROW(TPlayerPrefs::HasKey(PlayerPrefsKey::GoogleToken), TEncDecError);
    }
}

// Element i goes to the key number first + i * (i + 1) / 2. Starting at 3, the four elements land
// on 3, 4, 6 and 9, so an array overwrites other named entries in its path.
TEST_F(TPlayerPrefsTest, IntArraysUseTriangularKeyNumbers) {
    TPlayerPrefs::SetIntArray(PlayerPrefsKey::GoogleRefreshToken, {10, 20, 30, 40});
    // Keys 3, 4, 6 and 9: GoogleRefreshToken, GoogleToken, AppleToken and the number 9.
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleRefreshToken, ""), "10");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::GoogleToken, ""), "20");
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::AppleToken, ""), "30");
    EXPECT_EQ(TPlayerPrefs::GetString(static_cast<PlayerPrefsKey>(9), ""), "40");
    EXPECT_FALSE(TPlayerPrefs::HasKey(PlayerPrefsKey::AppleRefreshToken));
    // Key number 9 has no name in the enumeration, so its decimal text "9" is what gets enciphered
    // as the entry name.
    EXPECT_EQ(store().GetString(TEncDec::Encrypt("9", kPassPhrase)), TEncDec::Encrypt("40", kPassPhrase));

    // The caller supplies the length, as none is stored. The fifth element would be at 3 + 10 =
    // 13, which is absent and reads as 0.
    EXPECT_EQ(TPlayerPrefs::GetIntArray(PlayerPrefsKey::GoogleRefreshToken, 5), (std::vector<int>{10, 20, 30, 40, 0}));
    EXPECT_TRUE(TPlayerPrefs::GetIntArray(PlayerPrefsKey::GoogleRefreshToken, 0).empty());
}

// The result tells whether the text was a valid date; the output is written in the failure cases
// too, with the current local time. Dashes or slashes, a space or T, and fractions of a second are
// accepted.
TEST_F(TPlayerPrefsTest, DatesParseOrGiveTheCurrentLocalTime) {
    using namespace std::chrono;
    LocalDateTime when{};
    TPlayerPrefs::SetString(PlayerPrefsKey::AccessToken, "2024-05-01 13:45:30");
    ASSERT_TRUE(TPlayerPrefs::GetDateTime(PlayerPrefsKey::AccessToken, when));
    EXPECT_EQ(when, local_days{year{2024} / 5 / 1} + hours{13} + minutes{45} + seconds{30});

    TPlayerPrefs::SetString(PlayerPrefsKey::AccessToken, "2024/02/29T08:00:00.250");
    // 29 February is valid in 2024; the same day in 2023 is among the refused texts below.
    ASSERT_TRUE(TPlayerPrefs::GetDateTime(PlayerPrefsKey::AccessToken, when));
    EXPECT_EQ(when, local_days{year{2024} / 2 / 29} + hours{8} + milliseconds{250});

    for (const char* bad : {"2023-02-29", "yesterday", "2024-13-01", "2024-05-01 25:00"}) {
        TPlayerPrefs::SetString(PlayerPrefsKey::AccessToken, bad);
        // Taken before the call, so the fallback time must lie between it and one minute later.
        // The margin allows for a slow run.
        const LocalDateTime before = Zelk::Common::Util::EncryptedEntries::LocalNow();
        EXPECT_FALSE(TPlayerPrefs::GetDateTime(PlayerPrefsKey::AccessToken, when)) << bad;
        EXPECT_GE(when, before) << bad;
        EXPECT_LE(when, before + minutes{1}) << bad;
    }
    TPlayerPrefs::DeleteKey(PlayerPrefsKey::AccessToken);
    EXPECT_FALSE(TPlayerPrefs::GetDateTime(PlayerPrefsKey::AccessToken, when));
}

TEST_F(TPlayerPrefsTest, AWholeFileIsEncipheredLikeItsBytes) {
    const auto in = folder / "plain.txt";
    const auto out = folder / "sealed.bin";
    engine::WriteFileAtomic(in, "ya29.a0-test-access-token");
    // The target already exists with other content, so the comparison below also proves that it is
    // replaced and not appended to.
    engine::WriteFileAtomic(out, "older content to be replaced");
    TEncDec::Encrypt(in, out, kPassPhrase);
    const std::string sealed = *engine::ReadFile(out);
    // The file holds the raw cipher bytes, without Base64; encoding them must give the same text
    // as the settings entry with this clear text.
    EXPECT_EQ(Zelk::Common::Util::Base64Encode(std::vector<uint8_t>(sealed.begin(), sealed.end())), kGoogleTokenValue);
    EXPECT_THROW(TEncDec::Encrypt(folder / "absent.txt", out, kPassPhrase), std::runtime_error);
    // A failed read of the input must leave the earlier output unchanged.
    EXPECT_EQ(*engine::ReadFile(out), sealed);
}

TEST_F(TPlayerPrefsTest, TheEditorTwinSharesTheStoreAndCipher) {
    // The editor has its own enumeration. Sharing depends on the entry's name being enciphered,
    // not on the two enumerations having equal numbers.
    const auto editorName = static_cast<ZelkEditor::Common::Enums::PlayerPrefsKey>(0);
    ZelkEditor::Common::MyPlayerPrefs::SetString(editorName, "level designer");
    // Both enumerations name the entry "EditorName".
    EXPECT_EQ(TPlayerPrefs::GetString(PlayerPrefsKey::EditorName, ""), "level designer");
    EXPECT_EQ(ZelkEditor::Common::MyPlayerPrefs::EncryptKey(editorName), TPlayerPrefs::EncryptKey(PlayerPrefsKey::EditorName));
    // A number without a name falls back to its decimal text, the same rule as in the runtime
    // class.
    EXPECT_EQ(ZelkEditor::Common::MyPlayerPrefs::KeyName(static_cast<ZelkEditor::Common::Enums::PlayerPrefsKey>(1)), "1");
    EXPECT_EQ(ZelkEditor::Common::EncDec::Encrypt("", kPassPhrase), kEmptyValue);
}

}  // namespace
