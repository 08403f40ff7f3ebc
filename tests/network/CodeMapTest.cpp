/*
 * Pins the tables that tie numeric protocol codes to record types and to names. ResponseCodeMap
 * says which record an answer code decodes to, and whether as one object or a list; PacketUtility
 * turns request and answer codes into enumerator names; RecordRegistry must know each mapped
 * record by its short name. The expected rows are written out here and compared with the real
 * table in both size and content, so a changed mapping has to be changed here as well. Requests
 * and answers are kept apart throughout, because one number can mean different things in each
 * direction.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "network/PacketUtility.hpp"
#include "network/RecordRegistry.hpp"
#include "network/ResponseCodeMap.hpp"

namespace {

// One expected row: the record's short type name, the codes that carry a single record and the
// codes that carry a list. A type may use both, as FriendData does with 10015 for one friend
// record and 10014 and 10125 for lists.
struct RecordCodes {
    std::string record;
    std::vector<int32_t> object;
    std::vector<int32_t> list;
};

// Which answer codes each record class decodes, one record (Object) or a counted list.
const std::vector<RecordCodes> kExpectedTable = {
    {"ActionData", {100007}, {}},
    {"AimData", {}, {100049}},
    {"AttackedData", {100008}, {}},
    {"AttackRoomMemberData", {100031}, {}},
    {"ChatData", {6}, {}},
    {"DamageData", {100047}, {}},
    {"EmptyResponseData", {10126,10202,10203,10252,10253,20001,20012,20040,20109,100061,100062,100651,100652,100653,100654,100656,100657,100658,100665,101302,101350,101353,101354,101356,101357,101358,101359,300406,300407,300409,300659,300904,300950}, {}},
    {"EquipmentLevelupResultData", {300101,300102}, {}},
    {"EquipmentUpgradeResultData", {300103,300104}, {}},
    {"ExpGainData", {100038}, {}},
    {"FriendChatData", {}, {10019,10233,10234}},
    {"FriendChatMQData", {15}, {}},
    {"FriendData", {10015}, {10014,10125}},
    {"GameOverData", {300905}, {}},
    {"IAChooseData", {100402}, {}},
    {"IADialogData", {100401}, {}},
    {"IAShopData", {100405}, {}},
    {"IATeleportJammerData", {100404}, {}},
    {"Int64ResponseData", {21,10122,100400,100750,100751}, {10128,20019,100044,100301,301001}},
    {"IntResponseData", {10007,100002,100023,100040,100041,100042,100052,101102,101303,101304,101306,101307,101308,101309,101352}, {}},
    {"ItemAmountData", {100701}, {}},
    {"ItemRoomMemberData", {100028}, {}},
    {"ItemUseData", {100048}, {}},
    {"LevelUpData", {100039}, {}},
    {"MetaContentData", {100601,100602,100603,100604,100605,100606,100607,100608,300609}, {}},
    {"MonsterRoomMemberData", {100029}, {}},
    {"MoveData", {}, {100025}},
    {"ObjectRoomMemberData", {100030}, {}},
    {"ObtainFieldItemData", {100034}, {}},
    {"PartyData", {101310}, {}},
    {"PartyMemberData", {100053}, {}},
    {"PartyMemberIdData", {100054,100055,100056}, {}},
    {"PartyRequestData", {100051}, {}},
    {"QuestDetailData", {101101}, {101100,101103}},
    {"QuestMarkerData", {}, {100037}},
    {"QuestVarData", {100036}, {}},
    {"RPGUserData", {10016}, {}},
    {"SkillCooltimeData", {100035}, {}},
    {"SkillRequestData", {100019}, {}},
    {"SkillUseData", {100020}, {}},
    {"StopData", {}, {100026}},
    {"StringResponseData", {10387,20075}, {}},
    {"TextData", {100600}, {}},
    {"UpdateAttributeData", {}, {100004}},
    {"UpdateStatData", {}, {100060,100063}},
    {"UserDeletionData", {105}, {}},
    {"WorldmapData", {300906}, {300408,300903}},
    {"ZelkItemData", {}, {30,100013}},
    {"ZelkLoginData", {9,10003,10004}, {}},
    {"ZelkRoomDetailData", {10001}, {}},
    {"ZelkUserRoomMemberData", {10006,100006}, {}},
};

}  // namespace

TEST(ResponseCodeMapTable, HoldsExactlyTheDeclaredRows) {
    std::map<int32_t, std::pair<std::string, ResponseDataType>> expected;
    for (const auto& row : kExpectedTable) {
        // Turns the rows into a lookup by code. emplace refuses a code that is already present, so
        // a code listed twice, under two records or as both object and list, stops the test here.
        for (int32_t code : row.object) ASSERT_TRUE(expected.emplace(code, std::make_pair(row.record, ResponseDataType::Object)).second);
        for (int32_t code : row.list) ASSERT_TRUE(expected.emplace(code, std::make_pair(row.record, ResponseDataType::List)).second);
    }
    // Guards the expectation itself: a new code needs its row above and a higher total here, and a
    // new record type also raises the 51 below.
    ASSERT_EQ(expected.size(), 132u);

    const auto table = ResponseCodeMap::BuildResponseTable();
    // Equal sizes together with the lookups below leave no room for an extra or a missing code.
    ASSERT_EQ(table.size(), expected.size());
    for (const auto& entry : table) {
        auto it = expected.find(entry.code);
        ASSERT_NE(it, expected.end()) << entry.code;
        EXPECT_EQ(std::string(entry.targetType), it->second.first) << entry.code;
        EXPECT_EQ(entry.parseType, it->second.second) << entry.code;
        // Compares addresses, not contents. The lookup must return the very entry of the table, so
        // BuildResponseTable has to give a view of the shared storage and not a copy. A code
        // entered twice would fail here too, as one lookup cannot return two addresses.
        EXPECT_EQ(ResponseCodeMap::GetResponseType(entry.code), &entry);
    }
    // Counts distinct record types, not codes: many codes share EmptyResponseData, which counts
    // once.
    EXPECT_EQ(ResponseCodeMap::GetResponseDataTypes().size(), 51u);
}

TEST(ResponseCodeMapTable, SpotChecks) {
    const auto* move = ResponseCodeMap::GetResponseType(100025);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->targetType, "MoveData");
    EXPECT_EQ(move->parseType, ResponseDataType::List);
    const auto* login = ResponseCodeMap::GetResponseType(10003);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->targetType, "ZelkLoginData");
    EXPECT_EQ(login->parseType, ResponseDataType::Object);
    // Codes without a row, zero and negative numbers included, give a null pointer, so callers
    // have to check before reading the entry.
    EXPECT_EQ(ResponseCodeMap::GetResponseType(7), nullptr);
    EXPECT_EQ(ResponseCodeMap::GetResponseType(0), nullptr);
    EXPECT_EQ(ResponseCodeMap::GetResponseType(-1), nullptr);
}

TEST(PacketUtilityNames, RequestAndAnswerNamesByFamily) {
    // The direction is part of each case because the number alone is ambiguous: 100002 is MOVE as
    // a request but PLAYERDIE as an answer, and 100602 is SKILLTYPE as a request but ACTIONTYPE as
    // an answer.
    struct Case {
        bool request;
        int32_t code;
        const char* name;
    };
    const Case cases[] = {
        {true, 16, "REQUEST_CODE_TELLTIME"},
        {true, 100002, "REQUEST_CODE_MOVE"},
        {false, 100002, "RESPONSE_CODE_PLAYERDIE"},
        {true, 3003003, "REQUEST_CODE_CHANGE_WEAPON"},
        {true, 1000010, "REQUEST_CODE_SETTARGET"},
        {true, 100200, "REUQEST_CODE_TRADE_LIST"},
        {false, 300609, "RESPONSE_CODE_META_ITEMMATERIAL"},
        {true, 300609, "REQUEST_CODE_META_ITEMMATERIAL"},
        {false, 100665, "RESPONSE_CODE_META_SKILLTYPE_UPTODATE"},
        {false, 100602, "RESPONSE_CODE_META_ACTIONTYPE"},
        {true, 100602, "REQUEST_CODE_META_SKILLTYPE"},
        {false, 10387, "RESPONSE_CODE_COMMON_TOAST_MESSAGE"},
        {false, 301001, "RESPONSE_CODE_UPDATE_ITEM_MP"},
    };
    for (const auto& c : cases) {
        const std::string name = c.request ? PacketUtility::ToStringFromRequestCode(c.code)
                                           : PacketUtility::ToStringFromResponseCode(c.code);
        // Names are compared letter for letter with the enumerators, including the spelling
        // REUQEST.
        EXPECT_EQ(name, c.name) << c.code;
    }
    // An unknown code gives a readable sentence, saying that there is no such code, with the
    // number in brackets. It is neither an empty string nor an error, so a caller cannot detect a
    // miss by testing for emptiness.
    EXPECT_EQ(PacketUtility::ToStringFromRequestCode(100010), "해당하는 코드가 없습니다. (100010)");
    EXPECT_EQ(PacketUtility::ToStringFromResponseCode(7000000), "해당하는 코드가 없습니다. (7000000)");

    // The two answer values with two names give one of them.
    const std::string four = PacketUtility::ToStringFromResponseCode(4);
    // Two enumerators share the value, so which name comes back is left open. Code that compares
    // these names must accept both.
    EXPECT_TRUE(four == "RESPONSE_CODE_VERSIONCHECK" || four == "RESPONSE_PROCESSOR_PINGCHECK") << four;
    const std::string shared = PacketUtility::ToStringFromResponseCode(10253);
    EXPECT_TRUE(shared == "RESPONSE_CODE_COMMON_PHONE_VERIFICATION_CHECK_SUCCESS" ||
                shared == "RESPONSE_CODE_SHOP_SELL_ITEM_FAIL")
        << shared;
}

TEST(PacketUtilityNames, FamiliesHaveTheirSizesAndShareNoValueWithinADirection) {
    // Adding or removing a code in a family means updating its count here.
    EXPECT_EQ(PacketUtility::QuorloRequestCodes().size(), 90u);
    EXPECT_EQ(PacketUtility::RpgRequestCodes().size(), 64u);
    EXPECT_EQ(PacketUtility::ZelkRequestCodes().size(), 10u);
    EXPECT_EQ(PacketUtility::QuorloResponseCodes().size(), 137u);
    EXPECT_EQ(PacketUtility::RpgResponseCodes().size(), 138u);
    EXPECT_EQ(PacketUtility::ZelkResponseCode().size(), 20u);

    for (bool request : {true, false}) {
        std::vector<std::span<const Zelk::Network::CodeName>> families;
        if (request) {
            families = {PacketUtility::QuorloRequestCodes(), PacketUtility::RpgRequestCodes(), PacketUtility::ZelkRequestCodes()};
        } else {
            families = {PacketUtility::QuorloResponseCodes(), PacketUtility::RpgResponseCodes(), PacketUtility::ZelkResponseCode()};
        }
        // Maps each value to the index of the family that held it first. The map is new for each
        // direction, so a number may serve once as a request and once as an answer.
        std::map<int32_t, std::size_t> owner;
        for (std::size_t f = 0; f < families.size(); ++f) {
            // Starting at the smallest integer lets the first entry pass whatever its value.
            int32_t previous = INT32_MIN;
            for (const auto& entry : families[f]) {
                // Equal neighbours are allowed, since two names can share one value; only a step
                // downwards fails.
                EXPECT_GE(entry.value, previous) << "ascending order";
                previous = entry.value;
                auto [it, added] = owner.emplace(entry.value, f);
                // A repeated value is accepted inside its own family and refused across families.
                // The name lookup receives just a number, so a value in two families could not be
                // told apart.
                EXPECT_TRUE(added || it->second == f) << entry.value << " is in two families";
            }
        }
    }
    // Every map row's code is an answer name of some family.
    for (const auto& entry : ResponseCodeMap::BuildResponseTable()) {
        // rfind with position 0 tests only the start of the string, so 0 means the name begins
        // with the prefix. The sentence for unknown codes does not, so this also catches a mapped
        // code that has no name.
        EXPECT_EQ(PacketUtility::ToStringFromResponseCode(entry.code).rfind("RESPONSE_", 0), 0u) << entry.code;
    }
}

TEST(CodeFamilies, EnumeratorsCarryTheirWireValues) {
    // These numbers travel in the frames, so renumbering an enumerator would change what is sent
    // or recognised, even though the program still compiles.
    EXPECT_EQ(static_cast<int32_t>(QuorloRequestCode::REQUEST_CODE_TELLTIME), 16);
    EXPECT_EQ(static_cast<int32_t>(QuorloResponseCode::RESPONSE_PROCESSOR_PINGCHECK), 4);
    // Two names, one value: a switch could not hold a case for each of them.
    EXPECT_EQ(static_cast<int32_t>(QuorloResponseCode::RESPONSE_CODE_SHOP_SELL_ITEM_FAIL),
              static_cast<int32_t>(QuorloResponseCode::RESPONSE_CODE_COMMON_PHONE_VERIFICATION_CHECK_SUCCESS));
    EXPECT_EQ(static_cast<int32_t>(RPGRequestCode::REUQEST_CODE_REGISTER_TRADE), 100204);
    EXPECT_EQ(static_cast<int32_t>(RPGRequestCode::REQUEST_CODE_INCREASE_STAT), 1003002);
    EXPECT_EQ(static_cast<int32_t>(ZelkResponseCode::RESPONSE_CODE_UPDATE_ITEM_MP), 301001);
}

TEST(ResponseCodeMapTable, EveryMappedRecordTypeIsRegistered) {
    auto& registry = Zelk::Network::RecordRegistry::Instance();
    for (std::string_view type : ResponseCodeMap::GetResponseDataTypes()) {
        // The map refers to records by short name only, so each name must lead to a registry
        // entry; otherwise a mapped answer would have no record type behind it.
        const auto* entry = registry.Find(type);
        ASSERT_NE(entry, nullptr) << type;
        // The entry stores the full type name. Cutting it back to the short form shows that the
        // lookup found the right type and not just some entry.
        EXPECT_EQ(Zelk::Network::ShortTypeName(entry->fullTypeName), type);
    }
    ASSERT_NE(registry.Find("EmptyResponseData"), nullptr);
}
