/*
 * Stores settings under enciphered names with enciphered values in the engine's SettingsStore, and
 * reads them back. Set and Get each encipher the name afresh, so an entry is found only while
 * TEncDec gives the same text for the same name and pass phrase. ParseDateTime works apart from
 * the store: Digits and Expect move one shared cursor along the text, and a part that does not fit
 * fails the whole parse.
 */
#include "foundation/util/TPlayerPrefs.hpp"

#include <spdlog/spdlog.h>


#include "engine/SettingsStore.hpp"
#include "foundation/util/BuildSecrets.hpp"
#include "foundation/util/TEncDec.hpp"
#include "foundation/util/Utility.hpp"

namespace Zelk::Common::Util {

namespace {

// Reads `digits` decimal digits at `pos`; nothing when they are not all there.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t digits) {
    // The whole run must fit before a digit is read: "5" with two digits wanted fails rather than
    // giving 5.
    if (pos + digits > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    // The cursor moves only after a full match; a failed read leaves it where it was.
    pos += digits;
    return value;
}

// Takes one character if it is in oneOf. A miss or the end of the text leaves pos alone, so
// callers can use it for optional separators.
bool Expect(std::string_view text, size_t& pos, std::string_view oneOf) {
    if (pos < text.size() && oneOf.find(text[pos]) != std::string_view::npos) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::string EncryptedEntries::EncryptName(std::string_view name) {
    return TEncDec::Encrypt(name, BuildSecrets::EncryptedSettingsPassPhrase());
}

void EncryptedEntries::Set(std::string_view name, std::string_view value) {
    const std::string passPhrase = BuildSecrets::EncryptedSettingsPassPhrase();
    engine::SettingsStore::Instance().SetString(TEncDec::Encrypt(name, passPhrase), TEncDec::Encrypt(value, passPhrase));
}

std::optional<std::string> EncryptedEntries::Get(std::string_view name) {
    const std::string passPhrase = BuildSecrets::EncryptedSettingsPassPhrase();
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    const std::string key = TEncDec::Encrypt(name, passPhrase);
    // Asked before reading, so that an absent entry is told apart from a stored empty value.
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    try {
        return TEncDec::Decrypt(store.GetString(key, ""), passPhrase);
    } catch (const TEncDecError&) {
        // The log line names the entry but leaves out its stored text.
        spdlog::warn("[TPlayerPrefs] the stored value of {} does not decipher; treated as absent", name);
        return std::nullopt;
    }
}

void EncryptedEntries::Delete(std::string_view name) {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    const std::string key = EncryptName(name);
    if (store.HasKey(key)) {
        store.DeleteKey(key);
    }
}

std::optional<LocalDateTime> EncryptedEntries::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const auto y = Digits(text, pos, 4);
    if (!y || !Expect(text, pos, "-/")) return std::nullopt;
    const auto m = Digits(text, pos, 2);
    if (!m || !Expect(text, pos, "-/")) return std::nullopt;
    const auto d = Digits(text, pos, 2);
    if (!d) return std::nullopt;
    // ok() catches what counting digits cannot: month 13 or 2023-02-29 fails here.
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)}, day{static_cast<unsigned>(*d)}};
    if (!date.ok()) return std::nullopt;
    // Adding milliseconds{0} brings whole days to the precision of LocalDateTime.
    LocalDateTime result = local_days{date} + milliseconds{0};

    if (Expect(text, pos, " T")) {
        const auto hh = Digits(text, pos, 2);
        if (!hh || !Expect(text, pos, ":")) return std::nullopt;
        const auto mm = Digits(text, pos, 2);
        if (!mm || *hh > 23 || *mm > 59) return std::nullopt;
        int ss = 0;
        int fraction = 0;
        if (Expect(text, pos, ":")) {
            const auto s = Digits(text, pos, 2);
            if (!s || *s > 59) return std::nullopt;
            ss = *s;
            if (Expect(text, pos, ".")) {
                // The digits weigh 100, 10, 1 and then 0 by integer division: ".25" gives 2*100 +
                // 5*10 = 250 ms, and ".1239" gives 123, its fourth digit adding nothing.
                int scale = 100;
                size_t count = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    fraction += (text[pos] - '0') * scale;
                    scale /= 10;
                    ++pos;
                    ++count;
                }
                if (count == 0) return std::nullopt;
            }
        }
        result += hours{*hh} + minutes{*mm} + seconds{ss} + milliseconds{fraction};
    }
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Leftover text such as the x in "2024-05-01 13:45x" rejects the date.
    if (pos != text.size()) return std::nullopt;
    return result;
}

LocalDateTime EncryptedEntries::LocalNow() {
    return Quorlo::Common::Util::Utility::LocalWallClock();
}

}  // namespace Zelk::Common::Util
