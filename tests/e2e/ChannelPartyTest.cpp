// The channel change, the party panel, the player profile and the logout end to end: the real
// zelk, headless or in a window, against zelk-peer's four channels. The new channel gets the
// sign-in again, the session data and the world entry, then the party's and the profile's
// requests in the order they were made; the window shows the profile's character picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "PeerRun.hpp"

namespace e2e {
namespace {

// A channel change, a party with Bob, his profile, the handing over, the leave and the logout:
// the new channel gets the sign-in again, the session data and the world entry, then the
// party's and the profile's requests in the order they were made, and the logout.
const std::string kChannelPartyRun = "# guest sign-in, change to channel 2, party with Bob, logout\n" + kGuestSignIn +
                                     R"(wait-for PlayScene 20
click changeButton
wait-for channelRow1 20
click channelRow1/button
wait 3
click createPartyBtn
wait-for invitePartyBtn 20
click invitePartyBtn
type InputModalPopup(Clone)/window/inputField Bob
click confirmBtn
wait-for partyMemberCells0 20
wait 1
click partyMemberCells0/playerInfoBtn
wait-for PlayerInfoPopup(Clone)/window/addFriendButton 20
click PlayerInfoPopup(Clone)/window/addFriendButton
click PlayerInfoPopup(Clone)/window/_closeBtn
wait 1
click partySettingBtn
click partyMemberCells0/delegatePartyBtn
wait-for leavePartyBtn 20
click leavePartyBtn
click Menu_Option(Clone)/button
wait-for pageBtn1 20
click pageBtn1
wait-for logoutBtn 20
click logoutBtn
wait-for guestButton 30
quit
)";

TEST_F(StartupRoad, AChannelChangeAPartyWithBobAndHisProfileThenTheLogout) {
    StartPeer({"--channels", "120,700,1300,1900"});
    ASSERT_EQ(RunClient(kChannelPartyRun), 0) << Diagnostics();
    std::vector<int32_t> first, second;
    std::vector<std::string> secondHex;
    for (const auto& f : Frames()) {
        if (f.code == 16 || f.code == 100600 || f.code == 100009) continue;  // keep-alives, texts, aim
        if (f.address == "127.0.0.1") first.push_back(f.code);
        if (f.address == "127.0.0.2") {
            second.push_back(f.code);
            secondHex.push_back(f.hex);
        }
    }
    ASSERT_FALSE(first.empty()) << Diagnostics();
    // The road enters the world on the least loaded channel; after the logout the login scene
    // starts its road there again.
    EXPECT_NE(std::find(first.begin(), first.end(), 100000), first.end());
    EXPECT_EQ(second, (std::vector<int32_t>{100, 1, 28, 101100, 300611, 100000, 101302, 101310, 31, 101303, 31, 27, 101308,
                                            101306, 2}))
        << Diagnostics();
    ASSERT_EQ(secondHex.size(), 15u);
    EXPECT_EQ(secondHex[8], "000000070000001f426f62");                // search "Bob"
    EXPECT_EQ(secondHex[9], "0100000800018bb700002329");              // invite 9001
    EXPECT_EQ(secondHex[11], "000000080000001b39303031");             // friend request "9001"
    EXPECT_EQ(secondHex[12], "0100000c00018bbc000001f500002329");     // delegate [501, 9001]
    EXPECT_EQ(secondHex[13], "0100000800018bba000001f5");             // leave [501]
    const std::string settings = ReadText(folder_ / "client" / "settings.json");
    EXPECT_EQ(settings.find("SocialType"), std::string::npos) << settings;
}


// Bob's profile from his party cell, in the window: the character picture on the popup's left
// holds the drawn model, not the empty picture's colour alone.
TEST_F(StartupRoad, TheProfileShowsThePlayersCharacterInTheWindow) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    StartPeer({"--channels", "120,700,1300,1900"});
    const fs::path shot = folder_ / "profile.png";
    const std::string script = kGuestSignIn + R"(wait-for PlayScene 20
click createPartyBtn
wait-for invitePartyBtn 20
click invitePartyBtn
type InputModalPopup(Clone)/window/inputField Bob
click confirmBtn
wait-for partyMemberCells0 20
wait 1
click partyMemberCells0/playerInfoBtn
wait-for PlayerInfoPopup(Clone)/window/characterImage 20
wait 1
screenshot )" + shot.string() + "\nquit\n";
    ASSERT_EQ(RunClient(script, {"--window"}), 0) << Diagnostics();

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    // The picture's centre is 250 canvas units left of the screen's centre and 20 above it (the
    // canvas is 1080 units high); count its warm (dog and body) pixels.
    const double scale = image->h / 1080.0;
    const int cx = image->w / 2 - static_cast<int>(250 * scale), cy = image->h / 2 - static_cast<int>(20 * scale);
    int warm = 0;
    for (int y = cy - image->h / 8; y < cy + image->h / 8; y += 2) {
        for (int x = cx - image->w / 16; x < cx + image->w / 16; x += 2) {
            const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
            warm += p[0] > 150 && p[0] > p[2] + 60 ? 1 : 0;
        }
    }
    SDL_FreeSurface(image);
    EXPECT_GT(warm, 40) << "no character drawn in the profile's picture";
}

}  // namespace
}  // namespace e2e
