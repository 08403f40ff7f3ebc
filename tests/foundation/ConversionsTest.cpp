/*
 * Fixes the results of the conversions between server and client values: units, times, colours,
 * number text, bit masks, equipment codes and the channel list address. Most tests walk a table of
 * inputs and expected results and print the input on failure, so a new edge case is usually one
 * more row. The conversions are called as static functions without setup. The address test is
 * different: it changes the global build settings and has to put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "engine/BuildSettings.hpp"
#include "foundation/Const.hpp"
#include "foundation/EquipmentData.hpp"
#include "foundation/IntegerExtension.hpp"
#include "foundation/extensions/CommonDataExtensions.hpp"
#include "foundation/util/Utility.hpp"

using Quorlo::Common::Extensions::CommonDataExtensions;
using Zelk::EquipmentData;
using Zelk::EquipmentType;
using Zelk::ServerEquipmentType;

namespace {

// 10000 server units make one client unit. Integer division drops the fraction toward zero, so
// -15000 gives -1, where rounding down would give -2.
TEST(ConversionsTest, ServerUnitsTruncateTowardZero) {
    const struct { int in; int out; } cases[] = {
        {0, 0}, {9999, 0}, {-9999, 0}, {10000, 1}, {20000, 2}, {-15000, -1}, {-20000, -2}, {15000, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonDataExtensions::ToClientUnit(c.in), c.out) << c.in;
    }
}

// The vector overload keeps the fraction: -9999 becomes -0.9999, while the integer overload gives
// 0 for it.
TEST(ConversionsTest, ServerVectorsDivideAsFloats) {
    const engine::Vector3 v = CommonDataExtensions::ToClientUnit(engine::Vector3(15000, -9999, 25));
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, -0.9999f);
    EXPECT_FLOAT_EQ(v.z, 0.0025f);
}

TEST(ConversionsTest, ColoursFromByteChannels) {
    // Each channel is divided by 255, so 51 becomes 0.2. Alpha may be left out and is then opaque;
    // given as 102 it becomes 0.4.
    EXPECT_EQ(Quorlo::Common::Util::Utility::ConvertUnityColor(255, 0, 51), engine::Color(1, 0, 0.2f, 1));
    const engine::Color c = Quorlo::Common::Util::Utility::ConvertUnityColor(0, 255, 0, 102);
    EXPECT_FLOAT_EQ(c.g, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.4f);
}

TEST(ConversionsTest, MillisecondsToSecondsAndDates) {
    EXPECT_FLOAT_EQ(CommonDataExtensions::ToSecond(1500), 1.5f);
    EXPECT_FLOAT_EQ(CommonDataExtensions::ToSecond(0), 0.0f);
    EXPECT_FLOAT_EQ(CommonDataExtensions::ToSecond(-250), -0.25f);

    using namespace std::chrono;
    EXPECT_EQ(CommonDataExtensions::ToDateTimeFromMillisecond(0), sys_days{year{1970} / 1 / 1});
    // Milliseconds are kept, not dropped by a division into seconds.
    const auto t = CommonDataExtensions::ToDateTimeFromMillisecond(1700000000123);
    // 1700000000 seconds after the epoch is 22:13:20 UTC on that day, and the remaining 123 ms
    // must still be there.
    EXPECT_EQ(t, sys_days{year{2023} / 11 / 14} + hours{22} + minutes{13} + seconds{20} + milliseconds{123});
}

// ToInt gives 0 for text it cannot parse, which looks the same as a real zero; TryParseInt tells
// them apart by returning no value. Whitespace around the number is accepted but not inside it.
// One past the largest int fails and is neither wrapped nor clamped.
TEST(ConversionsTest, TextToIntegerParsesOrGivesZero) {
    const struct { const char* text; int out; bool parses; } cases[] = {
        {"", 0, false},           {"12a", 0, false},          {" 42", 42, true},
        {"42 ", 42, true},        {"\t-7\n", -7, true},       {"+5", 5, true},
        {"-", 0, false},          {"4 2", 0, false},          {"2147483647", 2147483647, true},
        {"-2147483648", std::numeric_limits<int>::min(), true}, {"2147483648", 0, false},
        {"99999999999999999999", 0, false},                   {"1,000", 0, false},
        {"0x10", 0, false},       {"007", 7, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonDataExtensions::ToInt(c.text), c.out) << '"' << c.text << '"';
        EXPECT_EQ(CommonDataExtensions::TryParseInt(c.text).has_value(), c.parses) << '"' << c.text << '"';
    }
}

// The rule is (base & check) == check. For 6 and 3 the common bits are 2, so the answer is false,
// although a test for non-zero would say true. An empty mask is met by any base, even 0.
TEST(ConversionsTest, CheckBitNeedsEveryBitOfTheMask) {
    const struct { int base; int check; bool out; } cases[] = {
        {6, 2, true}, {6, 3, false}, {6, 6, true}, {0, 0, true}, {5, 0, true}, {0, 1, false}, {-1, 0x40000000, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonDataExtensions::CheckBit(c.base, c.check), c.out) << c.base << " & " << c.check;
    }
}

TEST(ConversionsTest, RepeatAndLowerFirst) {
    EXPECT_EQ(CommonDataExtensions::Repeat("ab", 3), "ababab");
    EXPECT_EQ(CommonDataExtensions::Repeat("ab", 0), "");
    // A negative count gives an empty string; converted to an unsigned size it would ask for a
    // huge one.
    EXPECT_EQ(CommonDataExtensions::Repeat("ab", -2), "");
    // Only the first character changes, so a leading abbreviation keeps its other capitals. A
    // digit stays as it is, and an empty string has no first character to touch.
    EXPECT_EQ(CommonDataExtensions::ToLowerFirstChar("BGMVolume"), "bGMVolume");
    EXPECT_EQ(CommonDataExtensions::ToLowerFirstChar("already"), "already");
    EXPECT_EQ(CommonDataExtensions::ToLowerFirstChar("1st"), "1st");
    EXPECT_EQ(CommonDataExtensions::ToLowerFirstChar(""), "");
}

// The sign takes no part in the grouping: -999999 has six digits and gets one comma, with none
// after the minus. The smallest int has no positive counterpart in int, so an implementation that
// simply negates the input fails on the last row.
TEST(ConversionsTest, MoneyTextGroupsThousands) {
    const struct { int in; const char* out; } cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1, "-1"},
        {-1234, "-1,234"},
        {-999999, "-999,999"},
        {std::numeric_limits<int>::max(), "2,147,483,647"},
        {std::numeric_limits<int>::min(), "-2,147,483,648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntegerExtension::ToMoneyString(c.in), c.out) << c.in;
    }
}

// The two enums number the same slots differently: Addon is 30006 for the server and 5 for the
// client. Both directions accept a plain integer as well as the enum, and each pair is checked
// through all four overloads.
TEST(ConversionsTest, EquipmentSlotsMapByNameBothWays) {
    const struct { EquipmentType client; int server; } pairs[] = {
        {EquipmentType::Dog, 29999},    {EquipmentType::Weapon, 30000}, {EquipmentType::Weapon2, 30001},
        {EquipmentType::Weapon3, 30002}, {EquipmentType::Body, 30003},  {EquipmentType::Arm, 30004},
        {EquipmentType::Leg, 30005},    {EquipmentType::Addon, 30006},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(static_cast<int>(EquipmentData::ChangeServerEquipmentType(p.client)), p.server);
        EXPECT_EQ(static_cast<int>(EquipmentData::ChangeServerEquipmentType(static_cast<int>(p.client))), p.server);
        EXPECT_EQ(EquipmentData::ChangeClientEquipmentType(p.server), p.client);
        EXPECT_EQ(EquipmentData::ChangeClientEquipmentType(static_cast<ServerEquipmentType>(p.server)), p.client);
    }
    // A value without a member name passes through as its integer.
    EXPECT_EQ(EquipmentData::ChangeClientEquipmentType(5), EquipmentType::Addon);
    // The result is an enum value that no member names, so code that switches on it has to expect
    // such numbers.
    EXPECT_EQ(static_cast<int>(EquipmentData::ChangeClientEquipmentType(31000)), 31000);
    EXPECT_EQ(static_cast<int>(EquipmentData::ChangeServerEquipmentType(8)), 8);
    EXPECT_EQ(EquipmentData::ChangeServerEquipmentType(29999), ServerEquipmentType::Dog);
}

TEST(ConversionsTest, ChannelListAddressComesFromTheBuildsHost) {
    using Quorlo::Common::Const;
    // The settings are global, so a copy is kept for the last line of the test. The checks in
    // between are non-fatal, which means the restore runs even when one of them fails.
    const nlohmann::json saved = engine::BuildSettings::Json();
    const struct { const char* host; const char* url; } cases[] = {
        {"https://web.example", "https://web.example/html/zelk.php"},
        // The channel list is plain HTTP: a bare host gets "http://"; a given scheme stays.
        {"web.example", "http://web.example/html/zelk.php"},
        {"web.example:8080", "http://web.example:8080/html/zelk.php"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/html/zelk.php"},
        {"", ""},
    };
    for (const auto& c : cases) {
        engine::BuildSettings::LoadJson({{std::string(Const::ChannelStateHostSetting), c.host}});
        // A trailing slash of the host is not doubled and a port is kept. An empty host gives an
        // empty address, not a bare scheme with a path.
        EXPECT_EQ(Const::ChannelStateWebURL(), c.url) << c.host;
    }
    // A missing setting counts like an empty host.
    engine::BuildSettings::LoadJson(nlohmann::json::object());
    EXPECT_EQ(Const::ChannelStateWebURL(), "");
    // A whole address given by the build (the client's --channel-list) wins over the host.
    engine::BuildSettings::LoadJson({{std::string(Const::ChannelStateHostSetting), "web.example"},
                                     {std::string(Const::ChannelListUrlSetting), "http://127.0.0.1:9/list"}});
    EXPECT_EQ(Const::ChannelStateWebURL(), "http://127.0.0.1:9/list");
    // The saved value may be something other than an object; an empty object is loaded in that
    // case.
    engine::BuildSettings::LoadJson(saved.is_object() ? saved : nlohmann::json::object());
}

TEST(ConversionsTest, OnlyTheThreeWeaponCodesAreWeapons) {
    // Takes the codes directly on both sides of the weapon range 30000 to 30002, and -30000 to
    // show that the sign matters.
    for (int code : {29999, 30003, 30004, 30005, 30006, 0, 1, -30000}) {
        EXPECT_FALSE(EquipmentData::IsWeapon(code)) << code;
    }
    for (int code : {30000, 30001, 30002}) {
        EXPECT_TRUE(EquipmentData::IsWeapon(code)) << code;
        EXPECT_TRUE(EquipmentData::IsWeapon(static_cast<ServerEquipmentType>(code))) << code;
    }
    // The size is asserted first, because the lines below index three entries. Their order is
    // fixed too, not only their presence.
    ASSERT_EQ(EquipmentData::WeaponTypes.size(), 3u);
    EXPECT_EQ(EquipmentData::WeaponTypes[0], ServerEquipmentType::Weapon);
    EXPECT_EQ(EquipmentData::WeaponTypes[1], ServerEquipmentType::Weapon2);
    EXPECT_EQ(EquipmentData::WeaponTypes[2], ServerEquipmentType::Weapon3);
}

}  // namespace
