// The play scene's party invitation and chat end to end: the real zelk, headless, against
// zelk-peer. Biscuit invites the player a few seconds after the world entry; the accept button
// of the invitation sends the acceptance and, on its answer, the party's information request;
// a line typed into the chat field goes out as a chat request, comes back from the room and
// shows a speech balloon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PeerRun.hpp"

namespace e2e {
namespace {

class PlayCombatChat : public StartupRoad {
protected:
    // The frames of `code` the peer received, in order.
    std::vector<Frame> Of(int32_t code) const {
        std::vector<Frame> out;
        for (const auto& f : Frames()) {
            if (f.code == code) out.push_back(f);
        }
        return out;
    }
};

const std::string kPartyAndChat = "# sign in, accept Biscuit's invitation, say hello\n" + kGuestSignIn + R"(wait-for PlayScene 20
wait-for acceptButton 30
click acceptButton
wait-for inputField 20
type inputField hello
wait-for Chat_SpeechBalloon(Clone) 15
wait 2
quit
)";

TEST_F(PlayCombatChat, AcceptingTheInvitationJoinsBiscuitsPartyAndATypedLineIsSentAndShown) {
    StartPeer();
    ASSERT_EQ(RunClient(kPartyAndChat), 0) << Diagnostics();
    // The acceptance with the party's id (5), then the party's information request for it.
    const auto accept = Of(101304);
    ASSERT_EQ(accept.size(), 1u) << Diagnostics();
    EXPECT_EQ(accept[0].hex, Hex(Cat({{0x01, 0x00, 0x00, 0x08}, Int32(101304), Int32(5)})));
    const auto info = Of(101310);
    ASSERT_EQ(info.size(), 1u) << Diagnostics();
    EXPECT_EQ(info[0].hex, Hex(Cat({{0x01, 0x00, 0x00, 0x08}, Int32(101310), Int32(5)})));
    EXPECT_GT(info[0].millis, accept[0].millis - 1);
    // The chat line: length (code + text), code 3, the UTF-8 text, no element-list flag.
    const auto chat = Of(3);
    ASSERT_EQ(chat.size(), 1u) << Diagnostics();
    EXPECT_EQ(chat[0].hex, Hex(Cat({Int32(4 + 5), Int32(3), {'h', 'e', 'l', 'l', 'o'}})));
    EXPECT_TRUE(Of(101305).empty()) << "nothing refused";
}

}  // namespace
}  // namespace e2e
