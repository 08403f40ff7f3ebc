#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "network/codec/ByteConverter.hpp"
#include "network/codec/RecordJson.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/FriendChatData.hpp"
#include "network/records/common/UserDeletionData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "network/Fixtures.hpp"

using Zelk::Network::ByteConverter;
using Zelk::Network::ByteReader;
using Zelk::Network::DecodeError;
using Zelk::Network::Field;
using Zelk::Network::OrderedMap;
using Bytes = std::vector<uint8_t>;

namespace {

enum class Colour : int32_t { Red = 1, Blue = 2 };

struct Inner {
    int32_t a = 0;
    std::string b;
    using Base = void;
    static constexpr std::string_view TypeName = "Test.Inner";
    static constexpr auto Fields() { return std::make_tuple(Field("a", &Inner::a), Field("b", &Inner::b)); }
    bool operator==(const Inner&) const = default;
};

// Every kind of the codec, plus a field kept off the wire.
struct AllKinds : ResponseData {
    bool flag = false;
    uint8_t small = 0;
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f = 0;
    double d = 0;
    Colour colour = Colour::Red;
    std::string text;
    std::vector<int32_t> numbers;
    OrderedMap<int32_t, std::string> names;
    std::shared_ptr<Inner> inner;
    std::vector<Inner> inners;
    int32_t localOnly = 77;  // not in the field list

    using Base = ResponseData;
    static constexpr std::string_view TypeName = "Test.AllKinds";
    static constexpr auto Fields() {
        return std::make_tuple(Field("flag", &AllKinds::flag), Field("small", &AllKinds::small),
                               Field("i32", &AllKinds::i32), Field("i64", &AllKinds::i64), Field("f", &AllKinds::f),
                               Field("d", &AllKinds::d), Field("colour", &AllKinds::colour),
                               Field("text", &AllKinds::text), Field("numbers", &AllKinds::numbers),
                               Field("names", &AllKinds::names), Field("inner", &AllKinds::inner),
                               Field("inners", &AllKinds::inners));
    }
};

// A record whose constructor fills a nested record; the wire's 00 must clear it.
struct Holder {
    std::shared_ptr<Inner> inner = std::make_shared<Inner>(Inner{9, "preset"});
    int32_t after = 0;
    using Base = void;
    static constexpr std::string_view TypeName = "Test.Holder";
    static constexpr auto Fields() { return std::make_tuple(Field("inner", &Holder::inner), Field("after", &Holder::after)); }
};

struct Dict {
    OrderedMap<int32_t, int32_t> map;
    using Base = void;
    static constexpr std::string_view TypeName = "Test.Dict";
    static constexpr auto Fields() { return std::make_tuple(Field("map", &Dict::map)); }
};

struct Flags {
    bool on = false;
    Quorlo::Network::Data::ChatType type = Quorlo::Network::Data::ChatType::Chat;
    using Base = void;
    static constexpr std::string_view TypeName = "Test.Flags";
    static constexpr auto Fields() { return std::make_tuple(Field("on", &Flags::on), Field("type", &Flags::type)); }
};

struct MoveList {
    std::vector<Rpg::Network::Data::MoveData> moves;
    using Base = void;
    static constexpr std::string_view TypeName = "Test.MoveList";
    static constexpr auto Fields() { return std::make_tuple(Field("moves", &MoveList::moves)); }
};

}  // namespace

TEST(CodecWorkedSizes, SkillRequestBodyIs34BytesWithPresenceBytes) {
    const auto request = nettest::WorkedSkillRequest();
    const Bytes expected = nettest::WorkedSkillRequestBytes();
    ASSERT_EQ(expected.size(), 34u);
    EXPECT_EQ(ByteConverter::ToByteArray(request, false), expected);
    // Without the top presence byte the record is its fields alone.
    EXPECT_EQ(ByteConverter::ToByteArray(request, true), Bytes(expected.begin() + 1, expected.end()));
}

TEST(CodecWorkedSizes, MoveAnswerIsFiveInt32WithoutPresenceByte) {
    const Bytes body = {0, 0, 0, 3, 0, 0, 0x27, 0x10, 0xFF, 0xFF, 0xD8, 0xF0, 0, 0, 0, 5, 0x80, 0, 0, 0};
    ASSERT_EQ(body.size(), 20u);
    const auto move = ByteConverter::GetObject<Rpg::Network::Data::MoveData>(body);
    EXPECT_EQ(move.playerIndex, 3);
    EXPECT_EQ(move.baseX, 10000);
    EXPECT_EQ(move.baseZ, -10000);
    EXPECT_EQ(move.moveX, 5);
    EXPECT_EQ(move.moveZ, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(move.responseCode, 0);
    EXPECT_EQ(ByteConverter::ToByteArray(move, true), body);
}

TEST(CodecWorkedSizes, TextAndScalarsAreBigEndian) {
    EXPECT_EQ(ByteConverter::ToByteArray(std::string("abc")), (Bytes{0, 0, 0, 3, 0x61, 0x62, 0x63}));
    EXPECT_EQ(ByteConverter::ToByteArray(std::string()), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(ByteConverter::ToByteArray(int32_t{5}), (Bytes{0, 0, 0, 5}));
    EXPECT_EQ(ByteConverter::ToByteArray(int64_t{-2}), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(ByteConverter::ToByteArray(1.0f), (Bytes{0x3F, 0x80, 0, 0}));
    EXPECT_EQ(ByteConverter::ToByteArray(-2.0), (Bytes{0xC0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ByteConverter::ToByteArray(true), (Bytes{1}));
    EXPECT_EQ(ByteConverter::ToByteArray(Colour::Blue), (Bytes{0, 0, 0, 2}));
    // A text of zero length decodes as the empty text.
    EXPECT_EQ(ByteConverter::GetObject<std::string>(Bytes{0, 0, 0, 0}), "");
}

TEST(CodecWorkedSizes, ListOfThreeRecordsCarriesNoPresenceBytes) {
    MoveList list;
    list.moves.resize(3);
    list.moves[2].moveZ = 1;
    const Bytes bytes = ByteConverter::ToByteArray(list, true);
    ASSERT_EQ(bytes.size(), 4u + 60u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0, 0, 0, 3}));
    EXPECT_EQ(bytes.back(), 1);
}

TEST(CodecRoundTrip, EveryKindSurvivesEncodeAndDecode) {
    AllKinds in;
    in.flag = true;
    in.small = 0xAB;
    in.i32 = -123456;
    in.i64 = 0x0102030405060708LL;
    in.f = 3.5f;
    in.d = -0.125;
    in.colour = Colour::Blue;
    in.text = "한글 text";
    in.numbers = {1, -1, 0x7FFFFFFF};
    in.names.insert(9, "nine");
    in.names.insert(2, "two");
    in.inner = std::make_shared<Inner>(Inner{4, "in"});
    in.inners = {Inner{1, "x"}, Inner{2, ""}};
    in.localOnly = 5;

    const Bytes bytes = ByteConverter::ToByteArray(in, true);
    const auto out = ByteConverter::GetObject<AllKinds>(bytes);
    EXPECT_EQ(out.flag, true);
    EXPECT_EQ(out.small, 0xAB);
    EXPECT_EQ(out.i32, -123456);
    EXPECT_EQ(out.i64, 0x0102030405060708LL);
    EXPECT_EQ(out.f, 3.5f);
    EXPECT_EQ(out.d, -0.125);
    EXPECT_EQ(out.colour, Colour::Blue);
    EXPECT_EQ(out.text, "한글 text");
    EXPECT_EQ(out.numbers, in.numbers);
    EXPECT_EQ(out.names, in.names);
    ASSERT_TRUE(out.inner);
    EXPECT_EQ(*out.inner, *in.inner);
    EXPECT_EQ(out.inners, in.inners);
    // Not on the wire: keeps what the constructor gave it.
    EXPECT_EQ(out.localOnly, 77);
    EXPECT_EQ(out.responseCode, 0);

    // The same record through its JSON form.
    AllKinds fromJson;
    Zelk::Network::FromJson(Zelk::Network::ToJson(in), fromJson);
    EXPECT_EQ(ByteConverter::ToByteArray(fromJson, true), bytes);
}

TEST(CodecPresence, MissingNestedRecordIsOneZeroByteAndClearsThePresetField) {
    Holder holder;
    holder.inner.reset();
    holder.after = 6;
    EXPECT_EQ(ByteConverter::ToByteArray(holder, true), (Bytes{0x00, 0, 0, 0, 6}));

    const auto decoded = ByteConverter::GetObject<Holder>(Bytes{0x00, 0, 0, 0, 6});
    EXPECT_FALSE(decoded.inner);
    EXPECT_EQ(decoded.after, 6);

    // Any non-zero presence byte means present.
    const auto present = ByteConverter::GetObject<Holder>(Bytes{0x02, 0, 0, 0, 1, 0, 0, 0, 1, 'z', 0, 0, 0, 7});
    ASSERT_TRUE(present.inner);
    EXPECT_EQ(present.inner->a, 1);
    EXPECT_EQ(present.inner->b, "z");
    EXPECT_EQ(present.after, 7);
}

TEST(CodecPresence, UserDeletionBodyWithAndWithoutProfile) {
    using Quorlo::Network::Data::UserDeletionData;
    // 00 then the Int64 deletion time.
    const auto absent = ByteConverter::GetObject<UserDeletionData>(Bytes{0, 0, 0, 0, 0, 0, 0, 0x01, 0x02});
    EXPECT_FALSE(absent.userData);
    EXPECT_EQ(absent.deleteTime, 0x0102);

    UserDeletionData full;
    full.userData = std::make_shared<Quorlo::Network::Data::SimpleUserData>();
    full.userData->nickname = "ab";
    full.deleteTime = 9;
    // 1 + (4 + 4+2 + 4 + 4 + 4 + 1 + 8) + 8
    EXPECT_EQ(ByteConverter::ToByteArray(full, true).size(), 1u + 31u + 8u);
}

TEST(CodecDecode, DuplicateDictionaryKeyKeepsFirstValueInWireOrder) {
    const Bytes body = {0, 0, 0, 3,  0, 0, 0, 5, 0, 0, 0, 1,  0, 0, 0, 2, 0, 0, 0, 2,  0, 0, 0, 5, 0, 0, 0, 3};
    const auto dict = ByteConverter::GetObject<Dict>(body);
    ASSERT_EQ(dict.map.size(), 2u);
    EXPECT_EQ(dict.map.at(5), 1);
    EXPECT_EQ(dict.map.at(2), 2);
    EXPECT_EQ(dict.map.begin()->first, 5);
    EXPECT_EQ((dict.map.begin() + 1)->first, 2);
}

TEST(CodecDecode, BooleanByteTwoIsTrueAndUnnamedEnumValueSurvives) {
    const auto flags = ByteConverter::GetObject<Flags>(Bytes{0x02, 0, 0, 0, 1});
    EXPECT_TRUE(flags.on);
    EXPECT_EQ(static_cast<int32_t>(flags.type), 1);
}

TEST(CodecDecode, TrailingBytesAreIgnoredAndNegativeCountsGiveEmptyCollections) {
    const auto move = ByteConverter::GetObject<Rpg::Network::Data::MoveData>(
        Bytes{0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0xAA, 0xBB, 0xCC});
    EXPECT_EQ(move.moveZ, 5);
    const auto dict = ByteConverter::GetObject<Dict>(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_TRUE(dict.map.empty());
    const auto list = ByteConverter::GetObject<MoveList>(Bytes{0x80, 0, 0, 0});
    EXPECT_TRUE(list.moves.empty());
}

struct TruncatedCase {
    const char* name;
    Bytes body;
    const char* field;  // expected last parsing field
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TruncatedCase& c, std::ostream* os) { *os << c.name; }


class CodecBounds : public ::testing::TestWithParam<TruncatedCase> {};

TEST_P(CodecBounds, FailsWithTheLastFieldAndNeverReadsPastTheBody) {
    const auto& c = GetParam();
    // A heap copy of exactly the body, so that a read past it is caught by the sanitizer build.
    auto heap = std::make_unique<uint8_t[]>(c.body.size() + 1);
    if (!c.body.empty()) std::memcpy(heap.get(), c.body.data(), c.body.size());
    ByteReader reader(std::span<const uint8_t>(heap.get(), c.body.size()));
    Quorlo::Network::Data::ChatData chat;
    try {
        ByteConverter::Decode(reader, chat);
        FAIL() << "decoded a truncated body";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.Field(), c.field);
    }
    EXPECT_LE(reader.CurrentIndex(), c.body.size());
}

// ChatData: speaker text, context text, chatType, speakerIndex, emoticonTypeId, emoticonIndex, chatTime.
INSTANTIATE_TEST_SUITE_P(
    Truncated, CodecBounds,
    ::testing::Values(
        TruncatedCase{"EmptyBody", {}, "Quorlo.Network.Data.ChatData  speaker"},
        TruncatedCase{"HalfALength", {0, 0}, "Quorlo.Network.Data.ChatData  speaker"},
        TruncatedCase{"TextPastTheEnd", {0, 0, 0, 9, 'a', 'b'}, "Quorlo.Network.Data.ChatData  speaker"},
        TruncatedCase{"NegativeTextLength", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFE}, "Quorlo.Network.Data.ChatData  context"},
        TruncatedCase{"HugeTextLength", {0, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF}, "Quorlo.Network.Data.ChatData  context"},
        TruncatedCase{"TruncatedInt32", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "Quorlo.Network.Data.ChatData  chatType"},
        TruncatedCase{"TruncatedInt64",
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3},
                      "Quorlo.Network.Data.ChatData  chatTime"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CodecBoundsCounts, CountsThatCannotFitFailBeforeAnyAllocation) {
    // A list count of two billion records in a 4-byte body.
    EXPECT_THROW(ByteConverter::GetObject<MoveList>(Bytes{0x7F, 0xFF, 0xFF, 0xFF}), DecodeError);
    // A dictionary count of 2 with one entry's bytes.
    EXPECT_THROW(ByteConverter::GetObject<Dict>(Bytes{0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1}), DecodeError);
    // A list of texts whose count exceeds what the bytes could hold (4 bytes per text at least).
    EXPECT_THROW(ByteConverter::GetObject<std::vector<std::string>>(Bytes{0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0}),
                 DecodeError);
    try {
        ByteConverter::GetObject<MoveList>(Bytes{0x7F, 0xFF, 0xFF, 0xFF});
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.Field(), "Test.MoveList  moves");
    }
}

TEST(CodecJson, FieldsOffTheWireAreOutOfTheJsonForm) {
    Quorlo::Network::Data::FriendChatData chat;
    chat.userName = "shown in the chat screen only";
    chat.responseCode = 10019;
    chat.message = "hi";
    const auto json = Zelk::Network::ToJson(chat);
    EXPECT_FALSE(json.contains("userName"));
    EXPECT_FALSE(json.contains("responseCode"));
    EXPECT_EQ(json.dump(),
              R"({"date":0,"userId":0,"chatIndex":0,"message":"hi","isMine":false,"chatType":0,"emoticonIndex":0,"emoticonTypeId":0})");
}

TEST(CodecJson, DictionariesAndMissingRecordsHaveAStableForm) {
    AllKinds in;
    in.names.insert(3, "c");
    in.names.insert(1, "a");
    const auto json = Zelk::Network::ToJson(in);
    EXPECT_EQ(json["names"].dump(), R"({"3":"c","1":"a"})");
    EXPECT_TRUE(json["inner"].is_null());
    EXPECT_EQ(json.begin().key(), "flag");
}

TEST(CodecJson, NullNestedRecordClearsThePresetFieldAndMissingKeysKeepDefaults) {
    Holder holder;  // its constructor presets `inner`
    Zelk::Network::FromJson(Zelk::Network::Json::parse(R"({"inner": null})"), holder);
    EXPECT_FALSE(holder.inner);
    EXPECT_EQ(holder.after, 0);

    Holder kept;
    Zelk::Network::FromJson(Zelk::Network::Json::parse(R"({"after": 4})"), kept);
    ASSERT_TRUE(kept.inner);
    EXPECT_EQ(kept.inner->b, "preset");
    EXPECT_EQ(kept.after, 4);
}
