// The play scene's fight, party invitation and chat end to end: the real zelk, headless,
// against zelk-peer. The auto-attack button makes the player shoot the monster asleep beside
// the start until it dies, its damage floating as numbers; Biscuit invites the player a few
// seconds after the world entry and the invitation's accept button sends the acceptance and,
// on its answer, the party's information request; a line typed into the chat field goes out as
// a chat request, comes back from the room and shows a speech balloon.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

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

const std::string kPartyAndChat = "# sign in, attack, accept Biscuit's invitation, say hello\n" + kGuestSignIn + R"(wait-for PlayScene 20
wait-for Aim 20
click autoAttackActiveBtn
wait-for HpAnimatedText(Clone) 20
wait-for acceptButton 30
click acceptButton
wait-for inputField 20
type inputField hello
wait-for Chat_SpeechBalloon(Clone) 15
wait 5
quit
)";

TEST_F(PlayCombatChat, TheAutoAttackKillsAMonsterTheInvitationJoinsBiscuitsPartyAndATypedLineIsSentAndShown) {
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
    // The auto attack fired (a weapon use: length 4, code 300010, no body) and its shots killed
    // the monster asleep beside the start.
    const auto shots = Of(300010);
    ASSERT_FALSE(shots.empty()) << Diagnostics();
    EXPECT_EQ(shots[0].hex, Hex(Cat({Int32(4), Int32(300010)})));
    EXPECT_NE(ReadText(folder_ / "peer.out").find("Rex killed a monster"), std::string::npos) << ReadText(folder_ / "peer.out");
}

// In the window, the line's speech balloon (a white box) floats in the field over the player.
TEST_F(PlayCombatChat, TheWindowShowsTheSpeechBalloonOverThePlayer) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    StartPeer();
    const fs::path shot = folder_ / "chat.png";
    const std::string script = kGuestSignIn + "wait-for PlayScene 20\nwait-for acceptButton 30\nclick acceptButton\n"
                               "type inputField hello\nwait-for Chat_SpeechBalloon(Clone) 15\nwait 0.5\nscreenshot " +
                               shot.string() + "\nquit\n";
    ASSERT_EQ(RunClient(script, {"--window"}), 0) << Diagnostics();
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // Near-white pixels in the field around the player at the centre (the chat field and the
    // notices at the bottom left out).
    int white = 0;
    for (int y = image->h / 4; y < image->h / 2 + image->h / 8; ++y) {
        for (int x = image->w / 4; x < image->w - image->w / 4; ++x) {
            const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
            white += p[0] > 225 && p[1] > 225 && p[2] > 225 ? 1 : 0;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(white, 400) << "no balloon drawn over the player";
}

}  // namespace
}  // namespace e2e
