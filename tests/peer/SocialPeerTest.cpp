// zelk-peer's social answers: the search and friend requests, a party's road from its creation
// through Bob's join to the handing over and the leave, the refusals of each invitation, the
// fourth channel's refused sign-in, the account deletion's mark and each channel's room.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PeerTestSupport.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/records/rpg/PartyData.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/GameServer.hpp"
#include "peer/server/SocialPeer.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Requests go in as frames and the replies are compared whole or by the code of their first frame.
// The first three tests call SocialPeer directly, as the player Rex: a reply has frames for now,
// frames for later with a delay, and a flag telling whether the request was handled. Party
// membership stays in the peer between calls, so the order of the calls within a test matters. The
// channel tests go through GameServer, where the address picks the channel and the players file
// outlives the server, and through the rooms built for each channel.
RequestFrame Ints(int32_t code, std::initializer_list<int32_t> values) {
    PeerWriter w;
    for (int32_t v : values) w.Int32(v);
    return Request(code, w.Bytes());
}
// The body is the bare text, with no length before it and no terminator. Even a member id travels
// this way, as decimal digits.
RequestFrame Text(int32_t code, const std::string& text) { return Request(code, Bytes(text.begin(), text.end())); }

// Length, code, count and body, written out.
Bytes Frame(int32_t code, int32_t count, const Bytes& body) {
    // The length covers code, count and body but not itself, hence the 8: an empty body gives
    // length 8 in a frame of 12 bytes.
    return PeerWriter().Int32(static_cast<int32_t>(body.size()) + 8).Int32(code).Int32(count).Raw(body).Bytes();
}
Bytes Int(int32_t code, int32_t value) { return Frame(code, 0, PeerWriter().Int32(value).Bytes()); }
// The code of the first frame.
int32_t CodeOf(const Bytes& frames) {
    // An answer too short to hold a code reads as 0, so a comparison with an expected code fails
    // instead of reading past the end.
    if (frames.size() < 8) return 0;
    return static_cast<int32_t>((uint32_t{frames[4]} << 24) | (uint32_t{frames[5]} << 16) | (uint32_t{frames[6]} << 8) | frames[7]);
}

class SocialPeerTest : public ::testing::Test {
protected:
    // The book must stand before the peer that is built from it, because members are initialised
    // in the order of their declaration.
    PlayerBook players{fs::path()};
    SocialPeer social{players};
    PlayerRecord rex{1001, "Rex", false};
};

TEST_F(SocialPeerTest, APartyFromItsCreationToBobsJoinTheHandingOverAndTheLeave) {
    // The new party gets id 501, which the later requests of this test name.
    auto reply = social.Answer(Request(101302), rex);
    EXPECT_EQ(reply.now, Int(101303, 501));
    EXPECT_EQ(social.Answer(Request(101302), rex).now, Frame(101353, 0, {})) << "one party at a time";

    reply = social.Answer(Ints(101310, {501}), rex);
    ASSERT_EQ(CodeOf(reply.now), 101310);
    // Twelve bytes of length, code and count come before the record, so decoding starts behind
    // them.
    auto party = Zelk::Network::ByteConverter::GetObject<Rpg::Network::Data::PartyData>(std::span(reply.now).subspan(12));
    EXPECT_EQ(party.partyId, 501);
    EXPECT_EQ(party.ownerMemberId, 1001);
    ASSERT_EQ(party.memberList.size(), 1u);
    EXPECT_EQ(party.memberList[0].nickname, "Rex");
    // An unhandled request differs from a refused one: the flag is false, where a refusal is a
    // frame with its own code.
    EXPECT_FALSE(social.Answer(Ints(101310, {77}), rex).handled) << "another party's record is not its own";

    reply = social.Answer(Ints(101303, {9001}), rex);
    EXPECT_EQ(reply.now, Frame(101302, 0, {}));
    ASSERT_EQ(reply.later.size(), 1u);
    EXPECT_EQ(reply.later[0].delay, std::chrono::seconds(1));
    EXPECT_EQ(CodeOf(reply.later[0].frames), 100053);
    // The join's record, then Bob's MAX_HP (2) and HP (1) in one list of two for game index 2.
    const Bytes health = Frame(100004, 2, PeerWriter().Int32(2).Int32(2).Int32(240).Int32(2).Int32(1).Int32(180).Bytes());
    // Without this check a shorter answer would put the start of the comparison before the
    // beginning of the vector. The expected tail has two triples of game index, stat and value: 2,
    // 2, 240 and 2, 1, 180.
    ASSERT_GE(reply.later[0].frames.size(), health.size());
    EXPECT_EQ(Bytes(reply.later[0].frames.end() - static_cast<std::ptrdiff_t>(health.size()), reply.later[0].frames.end()), health);
    // The delayed frames have not been delivered to anyone here, yet the refusal is already 3.
    // Bob's membership counts from the answer to the invitation, and the delay concerns just the
    // frames that announce it.
    EXPECT_EQ(social.Answer(Ints(101303, {9001}), rex).now, Int(101352, 3)) << "Bob is in a party now";

    // Kicking a stranger is refused; delegating to Bob hands the party over with its push.
    EXPECT_EQ(CodeOf(social.Answer(Ints(101309, {501, 9002}), rex).now), 101359);
    reply = social.Answer(Ints(101308, {501, 9001}), rex);
    // Two frames stand back to back in one reply, the answer first and the push after it. The
    // comparison covers both, so their order is fixed too.
    EXPECT_EQ(reply.now, [] {
        auto out = Int(101308, 9001);
        const auto pushed = Frame(100055, 0, PeerWriter().Int32(501).Int32(9001).Bytes());
        out.insert(out.end(), pushed.begin(), pushed.end());
        return out;
    }());
    EXPECT_EQ(social.PartyOf(1001).ownerMemberId, 9001);
    // This has to come after the handing over and before the leave: Rex is still a member, but Bob
    // is now the owner.
    EXPECT_EQ(CodeOf(social.Answer(Ints(101307, {501}), rex).now), 101357) << "only the owner deletes";
    EXPECT_EQ(social.Answer(Ints(101306, {501}), rex).now, Int(101306, 501));
    // Party id 0 means that the player is in no party.
    EXPECT_EQ(social.PartyOf(1001).partyId, 0);
    EXPECT_EQ(social.PartyOf(9001).partyId, 501) << "Bob keeps the party";
    EXPECT_EQ(CodeOf(social.Answer(Ints(101306, {501}), rex).now), 101356);
}

TEST_F(SocialPeerTest, InvitationsAreRefusedByTheReasonOfEachPlayer) {
    // The refusal carries its reason: 1 for an inviter who does not own a party, 2 for a player
    // who is offline, 3 for one who is already in a party. Bob could be invited otherwise, so the
    // 1 here comes from Rex alone.
    EXPECT_EQ(social.Answer(Ints(101303, {9001}), rex).now, Int(101352, 1)) << "no party: not the owner";
    social.Answer(Request(101302), rex);
    EXPECT_EQ(social.Answer(Ints(101303, {9002}), rex).now, Int(101352, 2)) << "Carol is offline";
    EXPECT_EQ(social.Answer(Ints(101303, {9003}), rex).now, Int(101352, 3)) << "Dave is in another party";
    // An id that belongs to nobody gets the same reason as an offline player.
    EXPECT_EQ(social.Answer(Ints(101303, {4242}), rex).now, Int(101352, 2));
    // A kicked member leaves the party with the banned push.
    social.Answer(Ints(101303, {9004}), rex);
    auto reply = social.Answer(Ints(101309, {501, 9004}), rex);
    EXPECT_EQ(CodeOf(reply.now), 101309);
    EXPECT_EQ(social.PartyOf(9004).partyId, 0);
    // Rex still owns the party after the kick, so the deletion is granted and answers with the
    // party's id.
    EXPECT_EQ(social.Answer(Ints(101307, {501}), rex).now, Int(101307, 501));
}

TEST_F(SocialPeerTest, SearchAndFriendRequests) {
    auto reply = social.Answer(Text(31, "Bob"), rex);
    // A refusal is a bare header of twelve bytes and would leave nothing to decode, so the test
    // stops here on a wrong code.
    ASSERT_EQ(CodeOf(reply.now), 10016);
    const auto bob = Zelk::Network::ByteConverter::GetObject<Rpg::Network::Data::RPGUserData>(std::span(reply.now).subspan(12));
    EXPECT_EQ(bob.id, 9001);
    EXPECT_NE(bob.introduce.find("<b>"), std::string::npos) << "an introduction with markup";
    EXPECT_FALSE(bob.itemEquipments.empty());
    EXPECT_EQ(social.Answer(Text(31, "Nobody"), rex).now, Frame(20109, 0, {}));
    EXPECT_EQ(social.Answer(Text(31, ""), rex).now, Frame(20109, 0, {}));
    // The frame is kept in a variable because the span below merely views its bytes.
    const auto carolFrame = social.Answer(Text(31, "Carol"), rex).now;
    const auto carol =
        Zelk::Network::ByteConverter::GetObject<Rpg::Network::Data::RPGUserData>(std::span(carolFrame).subspan(12));
    EXPECT_FALSE(carol.isLogin);

    EXPECT_EQ(CodeOf(social.Answer(Text(27, "9001"), rex).now), 10015);
    EXPECT_EQ(social.Answer(Text(27, "9003"), rex).now, Frame(20012, 0, {})) << "Dave takes no friend requests";
    EXPECT_EQ(social.Answer(Text(27, "1001"), rex).now, Frame(20012, 0, {})) << "not oneself";
    // Text that is no number is refused with the same frame as a player who cannot be asked.
    EXPECT_EQ(social.Answer(Text(27, "x"), rex).now, Frame(20012, 0, {}));
    EXPECT_FALSE(social.Answer(Request(16), rex).handled);
}

TEST(PeerChannelsTest, TheFourthChannelRefusesSignInAndAMarkedAccountAwaitsDeletion) {
    // The process id keeps test runs at the same time out of each other's folder. The folder is
    // cleared first because an earlier process may have had the same id.
    const fs::path folder = fs::temp_directory_path() / ("zelk-peer-social-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    GameServerOptions options;
    options.tables = ZELK_PEER_TABLES;
    options.players = folder / "players.json";
    // The sign-in body is six fields separated by line breaks. The device name in it is the one
    // the registration below gives.
    const std::string text = "token-d\n1\n1\ndevice-7\n125\ndevice-7";
    const Bytes signIn(text.begin(), text.end());
    {
        // The inner scope ends the first server before another one opens the same players file.
        GameServer server(options);
        EXPECT_EQ(server.Answer("127.0.0.4", Request(100, signIn)), Frame(20002, 0, {}));
        // The same sign-in gets three answers as the account changes: 101 before the registration,
        // 102 after it, and 105 once request 101 has set the deletion mark, even over a second
        // connection.
        EXPECT_EQ(server.Answer("127.0.0.2", Request(100, signIn)), Frame(101, 0, {}));
        const Bytes registration = PeerWriter().Byte(1).Text("Rex").Text("device-7").Int32(0).Bytes();
        ASSERT_EQ(CodeOf(server.Answer("127.0.0.2", Request(10, registration))), 10004);
        EXPECT_EQ(server.Answer("127.0.0.2", Request(100, signIn)), Frame(102, 0, {}));
        EXPECT_TRUE(server.Answer("127.0.0.2", Request(101)).empty());
        EXPECT_EQ(CodeOf(server.Answer("127.0.0.2", Request(100, signIn, 2))), 105);
        server.Stop();
    }
    GameServer again(options);
    // Both the server and the channel are new, so the mark belongs to the account and not to a
    // connection or a channel.
    EXPECT_EQ(CodeOf(again.Answer("127.0.0.1", Request(100, signIn))), 105) << "the mark is kept in the players file";
    again.Stop();
    fs::remove_all(folder);
}

TEST(PeerChannelsTest, EachChannelsRoomHoldsItsOwnPlayerOnTheSameMap) {
    std::vector<std::string> names;
    for (int channel = 1; channel <= 4; ++channel) {
        const auto room = WorldPeer::Room(WorldPeer::kFieldMap, 1001, "Rex", 300000, 300000, channel);
        EXPECT_EQ(room.mapId, WorldPeer::kFieldMap);
        // The second entry is read next, so a shorter list must stop the test here.
        ASSERT_EQ(room.userList.size(), 2u);
        names.push_back(room.userList[1].name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Biscuit", "Bob", "Pip", "Rusty"}));
    EXPECT_EQ(GameServer::ChannelOf("127.0.0.3"), 3);
}

}  // namespace
}  // namespace Zelk::Peer
