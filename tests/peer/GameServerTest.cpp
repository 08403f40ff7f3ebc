// zelk-peer's game server, request by request: the answer frames against the protocol's
// layouts (header length = body + 8, code, count), the players it keeps, and its channel list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "PeerTestSupport.hpp"
#include "network/codec/ByteConverter.hpp"
#include <set>

#include "network/records/common/UserDeletionData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/ChannelListServer.hpp"
#include "peer/server/GameServer.hpp"

namespace Zelk::Peer {
namespace {

namespace fs = std::filesystem;

// Keeps the length as well, so that the tests can hold the header against the body's real size.
struct Answer {
    int32_t length = 0, code = 0, count = 0;
    std::vector<uint8_t> body;
};

int32_t Big(const std::vector<uint8_t>& b, std::size_t at) {
    return static_cast<int32_t>((uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3]);
}

// The answer frames one after another.
std::vector<Answer> Split(const std::vector<uint8_t>& bytes) {
    std::vector<Answer> out;
    std::size_t at = 0;
    // Goes on while a whole 12-byte header is left. An answer without a body has length 8 and
    // takes 12 bytes, because the length leaves out its own four.
    while (at + 12 <= bytes.size()) {
        Answer a{Big(bytes, at), Big(bytes, at + 4), Big(bytes, at + 8), {}};
        a.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 12), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + a.length));
        out.push_back(a);
        at += 4 + static_cast<std::size_t>(a.length);
    }
    EXPECT_EQ(at, bytes.size());
    return out;
}


// Six values joined by line breaks, with no presence byte and no length in front. The token is the
// one part that varies, so it is what makes two accounts differ.
std::vector<uint8_t> LoginBody(const std::string& token) {
    const std::string text = token + "\n1\n1\ndevice-7\n125\ndevice-7";
    return {text.begin(), text.end()};
}

// The leading byte 1 is the record's presence byte; without it the server refuses the
// registration.
std::vector<uint8_t> RegisterBody(const std::string& name) {
    return PeerWriter().Byte(1).Text(name).Text("device-7").Int32(0).Bytes();
}

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time from sharing a
        // players file.
        folder_ = fs::temp_directory_path() / ("zelk-peer-test-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name, since a leftover players
        // file would make a new key look known. It has to come before the folder is created.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        options_.tables = ZELK_PEER_TABLES;
        options_.players = folder_ / "players.json";
    }
    // Runs after a failed ASSERT too, so the folder does not outlive the test.
    void TearDown() override { fs::remove_all(folder_); }

    // Each answer goes through Split, so a frame whose length does not fit the bytes fails
    // whichever test asked.
    std::vector<Answer> Ask(GameServer& server, const RequestFrame& frame) { return Split(server.Answer("127.0.0.1", frame)); }

    fs::path folder_;
    // A test changes these before it builds its server, as the deletion and phone tests do.
    GameServerOptions options_;
};

TEST_F(GameServerTest, EachTableIsSentOutOfDateToAClientAtVersionZeroAndUpToDateAtItsVersion) {
    GameServer server(options_);
    // The codes are written out because they follow no single rule: requests 100602 to 100605 are
    // answered under each other's codes, and the up-to-date code is 50 above the out-of-date one
    // except for 100605, where it is 60.
    const struct {
        int32_t request, outOfDate, upToDate;
    } tables[] = {{100601, 100601, 100651}, {100602, 100605, 100665}, {100603, 100602, 100652},
                  {100604, 100603, 100653}, {100605, 100604, 100654}, {100606, 100606, 100656},
                  {100607, 100607, 100657}, {100608, 100608, 100658}, {300609, 300609, 300659}};
    for (const auto& t : tables) {
        // The request carries the version the client holds; 0 is older than the served version 1.
        auto answers = Ask(server, Request(t.request, PeerWriter().Int32(0).Bytes()));
        ASSERT_EQ(answers.size(), 1u) << t.request;
        EXPECT_EQ(answers[0].code, t.outOfDate);
        EXPECT_EQ(answers[0].length, static_cast<int32_t>(answers[0].body.size()) + 8);
        ASSERT_GE(answers[0].body.size(), 8u);
        EXPECT_EQ(Big(answers[0].body, 0), 1);  // the version
        // The body is the version, the text's size and then the JSON itself, so the text starts at
        // byte 8.
        const std::string content(answers[0].body.begin() + 8, answers[0].body.end());
        EXPECT_EQ(Big(answers[0].body, 4), static_cast<int32_t>(content.size()));
        EXPECT_TRUE(nlohmann::json::parse(content).is_array()) << t.request;
        // Asking with the version just received must give the bare header, with no table sent
        // again.
        answers = Ask(server, Request(t.request, PeerWriter().Int32(1).Bytes()));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].code, t.upToDate);
        EXPECT_TRUE(answers[0].body.empty());
        EXPECT_EQ(answers[0].length, 8);
    }
}

TEST_F(GameServerTest, ANewKeyRegistersAndIsKnownAtTheNextStart) {
    {
        // The inner block ends this server before the next one is built, so what the second knows
        // must have come from the players file.
        GameServer server(options_);
        auto answers = Ask(server, Request(100, LoginBody("token-a")));
        ASSERT_EQ(answers.size(), 1u);
        // 101 marks a key without a player; the restarted server below answers 102 for the same
        // key.
        EXPECT_EQ(answers[0].code, 101);
        EXPECT_EQ(answers[0].length, 8);
        // LOGIN before a registration: the sign-in failed.
        EXPECT_EQ(Ask(server, Request(1))[0].code, 20002);
        answers = Ask(server, Request(10, RegisterBody("Rex")));
        ASSERT_GE(answers.size(), 1u);
        // A registration succeeds with 10004 and a later login with 10003, both carrying the same
        // login record.
        EXPECT_EQ(answers[0].code, 10004);
        const auto login = Zelk::Network::ByteConverter::GetObject<Zelk::Network::Data::ZelkLoginData>(answers[0].body);
        EXPECT_EQ(login.userName, "Rex");
        EXPECT_GT(login.id, 0);
        EXPECT_EQ(login.startedQuestIds, std::vector<int32_t>{1});
        // Then the session pushes: a text, an inventory slot, a started quest.
        std::vector<int32_t> pushes;
        // Starts at 1 to skip the login record. The comparison fixes the order of the pushes as
        // well as their number.
        for (std::size_t i = 1; i < answers.size(); ++i) pushes.push_back(answers[i].code);
        EXPECT_EQ(pushes, (std::vector<int32_t>{100600, 100013, 101101}));
    }
    GameServer again(options_);
    EXPECT_EQ(Ask(again, Request(100, LoginBody("token-a"), 5))[0].code, 102);
    const auto answers = Ask(again, Request(1, {}, 5));
    ASSERT_GE(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 10003);
    EXPECT_EQ(Zelk::Network::ByteConverter::GetObject<Zelk::Network::Data::ZelkLoginData>(answers[0].body).userName, "Rex");
    // Another provider's token is another player.
    EXPECT_EQ(Ask(again, Request(9, LoginBody("token-a"), 6))[0].code, 101);
}

TEST_F(GameServerTest, ANameThatIsTakenBlankOrOddIsRefused) {
    GameServer server(options_);
    Ask(server, Request(100, LoginBody("first")));
    ASSERT_EQ(Ask(server, Request(10, RegisterBody("Rex")))[0].code, 10004);
    // The second account's requests all carry the same trailing 2, which keeps them apart from the
    // first account's.
    Ask(server, Request(100, LoginBody("second"), 2));
    // In turn: taken, blank, empty, with a character that is not allowed, and 13 characters long.
    for (const char* name : {"Rex", "   ", "", "Rex<b>", "ThirteenChars"}) {
        EXPECT_EQ(Ask(server, Request(10, RegisterBody(name), 2))[0].code, 20040) << name;
    }
    // A body without its presence byte is no record.
    EXPECT_EQ(Ask(server, Request(10, PeerWriter().Text("Max").Bytes(), 2))[0].code, 20040);
    // The refusals above must leave the account able to register: a good name still succeeds after
    // six of them.
    EXPECT_EQ(Ask(server, Request(10, RegisterBody("Max"), 2))[0].code, 10004);
}

TEST_F(GameServerTest, AnAccountAwaitingDeletionAnswers105WithTheTimeLeft) {
    // Set before the server is built, which takes the options in its constructor.
    options_.deletionPending = true;
    GameServer server(options_);
    const auto answers = Ask(server, Request(100, LoginBody("t")));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 105);
    auto r = Zelk::Network::ByteReader(answers[0].body);
    Quorlo::Network::Data::UserDeletionData deletion;
    Zelk::Network::ByteConverter::Decode(r, deletion);
    ASSERT_TRUE(deletion.userData);
    EXPECT_GT(deletion.deleteTime, 0);
}

TEST_F(GameServerTest, KeepAliveSignOutPhoneAndWorldEnter) {
    options_.phoneVerification = true;
    GameServer server(options_);
    auto answers = Ask(server, Request(100, LoginBody("t")));
    // With phone verification on, a second frame, 20075, follows the usual login answer.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].code, 20075);
    answers = Ask(server, Request(16));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 21);
    EXPECT_EQ(answers[0].body.size(), 8u);
    // The digits are sent as bare bytes, without a length in front.
    EXPECT_EQ(Ask(server, Request(205, {'5', '5', '5'}))[0].code, 10270);
    EXPECT_EQ(Ask(server, Request(204, {'1', '2'}))[0].code, 10253);
    EXPECT_EQ(Ask(server, Request(28))[0].code, 10014);
    EXPECT_EQ(Ask(server, Request(100000))[0].code, 10001);
    EXPECT_EQ(Ask(server, Request(2))[0].code, 8);
    // An unknown request is not answered.
    EXPECT_TRUE(server.Answer("127.0.0.1", Request(424242)).empty());
}

TEST_F(GameServerTest, QuestDetailsAnswerEveryAskedQuestAsAList) {
    GameServer server(options_);
    // The body is a count followed by that many quest ids: two, namely 1 and 7.
    const auto answers = Ask(server, Request(101100, PeerWriter().Int32(2).Int32(1).Int32(7).Bytes()));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, 101100);
    // Both quests come in one frame, whose count field says how many records its body holds.
    EXPECT_EQ(answers[0].count, 2);
    EXPECT_EQ(Big(answers[0].body, 0), 1);  // the first quest id
}

TEST(ChannelListServerTest, ServesEveryChannelOnItsLoopbackAddress) {
    // Port 0 lets the system pick a free port, so the test cannot clash with a running server;
    // Port() then gives the real one.
    ChannelListServer list({120, 80, 80}, 0);
    const auto json = nlohmann::json::parse(list.Body());
    ASSERT_EQ(json.size(), 3u);
    EXPECT_EQ(json[1]["channel_id"], 2);
    EXPECT_EQ(json[1]["host"], "127.0.0.2");
    EXPECT_EQ(json[1]["user_count"], 80);
    EXPECT_GT(list.Port(), 0);
    EXPECT_EQ(list.Url(), "http://127.0.0.1:" + std::to_string(list.Port()) + "/html/zelk.php");
}

}  // namespace
}  // namespace Zelk::Peer

namespace Zelk::Peer {
namespace {

// The fixture is visible here because an unnamed namespace reopened in the same source file is the
// same namespace.
TEST_F(GameServerTest, GuideAnswersTwoDialogRecordsOfOneSessionAndSmithItsOpenersInTurn) {
    GameServer server(options_);
    // The request is one byte and then the index as an Int32, five bytes in all.
    auto guide = Ask(server, Request(100400, PeerWriter().Byte(0).Int32(InteractionPeer::kGuideIndex).Bytes()));
    ASSERT_EQ(guide.size(), 2u);
    Rpg::Network::Data::IADialogData first, second;
    first = Zelk::Network::ByteConverter::GetObject<decltype(first)>(guide[0].body);
    second = Zelk::Network::ByteConverter::GetObject<decltype(second)>(guide[1].body);
    EXPECT_EQ(guide[0].code, 100401);
    EXPECT_EQ(guide[1].code, 100401);
    EXPECT_EQ(first.interactionSessionId, second.interactionSessionId);
    ASSERT_EQ(first.messages.size(), 1u);
    EXPECT_FALSE(first.messages[0].text.empty());
    // A second talk is a new session.
    auto again = Ask(server, Request(100400, PeerWriter().Byte(0).Int32(InteractionPeer::kGuideIndex).Bytes()));
    Rpg::Network::Data::IADialogData later;
    later = Zelk::Network::ByteConverter::GetObject<decltype(later)>(again[0].body);
    EXPECT_NE(later.interactionSessionId, first.interactionSessionId);

    std::vector<int32_t> smith;
    // Four openers and a fifth talk, which shows that the smith starts over with the first.
    for (int i = 0; i < 5; ++i) {
        auto answers = Ask(server, Request(100400, PeerWriter().Byte(0).Int32(InteractionPeer::kSmithIndex).Bytes()));
        ASSERT_EQ(answers.size(), 1u);
        smith.push_back(answers[0].code);
        // Just this opener is a list, so the count is checked for it alone.
        if (answers[0].code == 300408) {
            EXPECT_EQ(answers[0].count, 9);
        }
    }
    EXPECT_EQ(smith, (std::vector<int32_t>{300406, 300407, 300409, 300408, 300406}));
    // Nobody else answers; a short body is ignored.
    EXPECT_TRUE(server.Answer("127.0.0.1", Request(100400, PeerWriter().Byte(0).Int32(30).Bytes())).empty());
    // Two bytes are too few for the leading byte and the index.
    EXPECT_TRUE(server.Answer("127.0.0.1", Request(100400, {0, 0})).empty());
}

TEST_F(GameServerTest, TheWorldMapIsAThreeByThreeGridAndTheFirstEntryDiscoversTheField) {
    GameServer server(options_);
    auto map = Ask(server, Request(300611));
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].count, 9);
    std::set<std::pair<int, int>> cells;
    // A set of pairs drops repeated cells and sorts by row, then column. Nine entries therefore
    // mean that no two nodes share a cell, and its ends are the first and last corner, counted
    // from 1.
    for (const auto& node : InteractionPeer::WorldMap()) cells.insert({node.rowIndex, node.colIndex});
    EXPECT_EQ(cells.size(), 9u);
    EXPECT_EQ(*cells.begin(), (std::pair<int, int>{1, 1}));
    EXPECT_EQ(*cells.rbegin(), (std::pair<int, int>{3, 3}));

    // Each call enters the world again, so the number and order of the calls matter: the first
    // must see the discovery and the second must not.
    const auto discoveries = [&] {
        std::vector<Answer> found;
        for (const auto& answer : Ask(server, Request(100000))) {
            if (answer.code == 300906) found.push_back(answer);
        }
        return found;
    };
    const auto first = discoveries();
    ASSERT_EQ(first.size(), 1u);
    const auto discovered = Zelk::Network::ByteConverter::GetObject<Zelk::Network::Data::WorldmapData>(first[0].body);
    EXPECT_EQ(discovered.mapId, WorldPeer::kFieldMap);
    EXPECT_TRUE(discoveries().empty()) << "only at the first entry";
}

}  // namespace
}  // namespace Zelk::Peer
