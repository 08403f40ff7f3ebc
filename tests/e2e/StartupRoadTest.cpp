// The start-up road end to end: the real zelk, headless, against zelk-peer over real sockets,
// driven by scripts. The frames the peer received are checked in order, and byte for byte where
// the protocol fixes them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "PeerRun.hpp"
#include "Process.hpp"

namespace e2e {
namespace {

const std::string kFirstStart = "# a first start on this device\n" + kGuestSignIn + R"(wait-for PlayScene 20
wait 1
quit
)";

TEST_F(StartupRoad, AFirstStartRegistersAGuestAndEntersTheWorld) {
    StartPeer();
    ASSERT_EQ(RunClient(kFirstStart), 0) << Diagnostics();
    const auto road = RoadFrames();
    EXPECT_EQ(Codes(road), Meta({}, {100, 10, 28, 101100, 300611, 100000})) << Diagnostics();
    ASSERT_GE(road.size(), 15u);
    // Each table asked for at version 0: length with the element-list flag, code, version.
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(road[i].hex, Hex(Cat({{0x01, 0x00, 0x00, 0x08}, Int32(kMetaRequests[i]), {0, 0, 0, 0}}))) << i;
    }
    // The guest sign-in: six lines, the token (64 hex digits) first, then 1, 1, the device, 125, the device.
    const std::string signIn = road[9].hex;
    ASSERT_GE(signIn.size(), 16u);
    const std::string body = signIn.substr(16);
    std::string text;
    for (std::size_t i = 0; i + 1 < body.size(); i += 2) text += static_cast<char>(std::stoi(body.substr(i, 2), nullptr, 16));
    EXPECT_TRUE(std::regex_match(text, std::regex("[0-9a-f]{64}\n1\n1\ne2e-device-1\n125\ne2e-device-1"))) << text;
    EXPECT_EQ(signIn.substr(0, 16), Hex(Cat({Int32(static_cast<int32_t>(text.size()) + 4), Int32(100)})));
    // The registration: the record with its presence byte, the name, the device key, no parts.
    EXPECT_EQ(road[10].hex, Hex(Cat({Int32(0x01000000 | (4 + 1 + 4 + 3 + 4 + 12 + 4)), Int32(10), {0x01}, Text("Rex"),
                                     Text("e2e-device-1"), Int32(0)})));
    EXPECT_EQ(road[11].hex, "000000040000001c");   // friend list, no body
    EXPECT_EQ(road[13].hex, "0000000400049643");   // world map, no body
    EXPECT_EQ(road[14].hex, "00000004000186a0");   // world enter, no body
    // Every frame on one connection, to the least loaded channel of the default list (120 users).
    for (const auto& f : road) EXPECT_EQ(f.address, "127.0.0.1");
    std::cout << "[ timing ] start to the world-enter request, headless: " << (road[14].millis - startedAt_) << " ms\n";
}

// The play scene as a person sees it: after the first start, the window shows the field's
// ground all around and the player's character where the camera holds it, in the middle.
TEST_F(StartupRoad, TheWindowShowsTheFieldAndThePlayerAfterSigningIn) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    StartPeer();
    const fs::path shot = folder_ / "play.png";
    const std::string script = kGuestSignIn + "wait-for PlayScene 20\nwait 3\nscreenshot " + shot.string() + "\nquit\n";
    ASSERT_EQ(RunClient(script, {"--window"}), 0) << Diagnostics();

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    const auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The forest ground is green: green well above red and blue.
    const auto ground = [&](int x, int y) {
        const auto [r, g, b] = pixel(x, y);
        return g > r + 30 && g > b + 30;
    };
    const int w = image->w, h = image->h;
    int groundCorners = 0;
    for (const auto& [x, y] : {std::pair{w / 10, h / 10}, std::pair{w - w / 10, h / 10}, std::pair{w - w / 10, h - h / 10},
                               std::pair{w / 2, h / 10}}) {
        groundCorners += ground(x, y) ? 1 : 0;
    }
    EXPECT_GE(groundCorners, 3) << "the field's ground fills the view";
    // The character stands in the middle: a patch around the centre holds colours that are no ground.
    int other = 0;
    for (int y = h / 2 - 40; y < h / 2 + 40; y += 2) {
        for (int x = w / 2 - 40; x < w / 2 + 40; x += 2) other += ground(x, y) ? 0 : 1;
    }
    EXPECT_GT(other, 40) << "no character drawn at the centre of the view";
    SDL_FreeSurface(image);
}

TEST_F(StartupRoad, ASecondStartSignsInAtOnceAsTheKnownPlayer) {
    StartPeer();
    ASSERT_EQ(RunClient(kFirstStart), 0) << Diagnostics();
    const std::size_t first = RoadFrames().size();
    // The world-enter request goes out asynchronously: a moment before quitting lets it leave.
    const char* second = R"(wait-term stateText UI/login_tap_screen 60
click nextButton
wait-for PlayScene 20
wait 1
quit
)";
    ASSERT_EQ(RunClient(second, {}, "second"), 0) << Diagnostics();
    const auto road = RoadFrames();
    ASSERT_GT(road.size(), first);
    const std::vector<Frame> later(road.begin() + static_cast<std::ptrdiff_t>(first), road.end());
    EXPECT_EQ(Codes(later), Meta({}, {100, 1, 28, 101100, 300611, 100000}));
    ASSERT_GE(later.size(), 11u);
    EXPECT_EQ(later[10].hex, "0000000400000001");  // LOGIN, no body
}

TEST_F(StartupRoad, TheChannelWithTheFewestUsersIsTakenTheFirstOfEqualOnes) {
    StartPeer({"--channels", "120,80,80"});
    ASSERT_EQ(RunClient("wait-for guestButton 60\nquit\n"), 0) << Diagnostics();
    const auto frames = Frames();
    ASSERT_FALSE(frames.empty());
    for (const auto& f : frames) EXPECT_EQ(f.address, "127.0.0.2");
}

TEST_F(StartupRoad, AVersionAtTheGateStopsTheRoadAtItsDialog) {
    StartPeer();
    const char* script = R"(wait-term contentsfieldText Message/title_update_alarm 60
click confirmBtn
wait 2
quit
)";
    ASSERT_EQ(RunClient(script, {"--remote-config", "common_struct_version=5"}), 0) << Diagnostics();
    EXPECT_TRUE(Frames().empty());  // no connection, no channel list
}

TEST_F(StartupRoad, AnAccountAwaitingDeletionShowsItsNoticeThenTheSignInButtons) {
    StartPeer({"--deletion-pending"});
    const char* script = R"(wait-for guestButton 60
click guestButton
wait-term contentsfieldText Message/account_deleted_contents 20
click confirmBtn
wait-for guestButton 20
quit
)";
    ASSERT_EQ(RunClient(script), 0) << Diagnostics();
    EXPECT_EQ(Codes(RoadFrames()), Meta({}, {100}));
}

TEST_F(StartupRoad, ALostConnectionShowsItsNoticeAndReturnsToTheLoginScene) {
    StartPeer({"--close-after", "100000"});
    const std::string script = kGuestSignIn + R"(wait-term contentsfieldText Message/server_disconnected_alarm 30
click confirmBtn
wait-term stateText UI/login_tap_screen 60
quit
)";
    ASSERT_EQ(RunClient(script), 0) << Diagnostics();
    // Back on the login scene the stored guest provider signs in again on a new connection.
    const auto road = RoadFrames();
    ASSERT_FALSE(road.empty());
    EXPECT_EQ(road.back().code, 300611);
    EXPECT_GE(road.back().connection, 2);
}

TEST_F(StartupRoad, FailuresOnTheRoadEndInADialog) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* term;
    } cases[] = {
        {"unreachable channel list", {"--channel-list", "http://127.0.0.1:9/html/zelk.php"}, "Message/loading_channel_list_failed"},
        {"refused connection", {"--port", "9"}, "Message/loading_connect_failed"},
    };
    StartPeer();
    for (const auto& c : cases) {
        const std::string script = std::string("wait-term contentsfieldText ") + c.term + " 60\nclick confirmBtn\nwait 1\nquit\n";
        EXPECT_EQ(RunClient(script, c.args, "failure"), 0) << c.name << "\n" << errors_;
    }
}

TEST_F(StartupRoad, AWaitThatRunsOutEndsTheClientWithStatusThree) {
    StartPeer();
    EXPECT_EQ(RunClient("# nothing named so\nwait-for noSuchObject 1\nquit\n"), 3);
    EXPECT_NE(errors_.find("script line 2: wait-for noSuchObject 1"), std::string::npos) << errors_;
    EXPECT_EQ(RunClient("wait-for\n"), 2);
    EXPECT_NE(errors_.find("script line 1"), std::string::npos) << errors_;
}

TEST_F(StartupRoad, ABadOptionEndsTheClientWithStatusTwoAndOneLine) {
    EXPECT_EQ(RunClient("quit\n", {"--frames", "many"}), 2);
    EXPECT_EQ(std::count(errors_.begin(), errors_.end(), '\n'), 1) << errors_;
}

// The movement stick in the play scene: each deflection sends one move, each release one stop.
const std::string kStickRun = "# guest sign-in, then the stick up and right\n" + kGuestSignIn + R"(wait-for Move 20
wait 1
stick Move 0 1 1
stick Move 1 0 1
quit
)";

TEST_F(StartupRoad, TheMoveStickSendsAMoveForEachDeflectionAndAStopForEachRelease) {
    StartPeer();
    ASSERT_EQ(RunClient(kStickRun), 0) << Diagnostics();
    const auto frames = Frames();
    const auto enter = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.code == 100000; });
    ASSERT_NE(enter, frames.end()) << Diagnostics();
    std::vector<std::string> movement;
    for (auto it = enter; it != frames.end(); ++it) {
        if (it->code == 100000 || it->code == 100002 || it->code == 100003 || it->code == 100008) movement.push_back(it->hex);
    }
    EXPECT_EQ(movement, (std::vector<std::string>{
                            "00000004000186a0",                  // world enter
                            "0100000c000186a2000000000000000a",  // move [0, 10]: up, full
                            "00000004000186a3",                  // stop
                            "0100000c000186a2000000080000000a",  // move [8, 10]: right, full
                            "00000004000186a3",                  // stop
                        }))
        << Diagnostics();
}

}  // namespace
}  // namespace e2e

namespace e2e {
namespace {

// Aim down with the attack stick, tap it, switch auto attack on, then talk to the guide next to
// the spawn.
const std::string kHudRun = "# guest sign-in, the attack stick, auto attack, the guide\n" + kGuestSignIn + R"(wait-for Aim 20
wait 1
stick Aim 0 -1 0.5
stick Aim 0.1 0 0.05
click autoAttackActiveBtn
wait 4
click interactButton
wait-for DialogPopup 20
quit
)";

TEST_F(StartupRoad, TheAttackStickAimsAndFiresAndTheInteractButtonOpensTheGuidesDialog) {
    StartPeer();
    ASSERT_EQ(RunClient(kHudRun), 0) << Diagnostics();
    const auto frames = Frames();
    const auto enter = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.code == 100000; });
    ASSERT_NE(enter, frames.end()) << Diagnostics();
    std::vector<std::string> aims, weaponUses, searches;
    for (auto it = enter; it != frames.end(); ++it) {
        if (it->code == 100009) aims.push_back(it->hex);
        if (it->code == 300010) weaponUses.push_back(it->hex);
        if (it->code == 100400) searches.push_back(it->hex);
    }
    // The first facing, to the right (step 8), then down (16) while the stick aims down.
    const std::string right = "01000008000186a900000008";
    const std::string down = "01000008000186a900000010";
    ASSERT_FALSE(aims.empty()) << Diagnostics();
    EXPECT_EQ(aims.front(), right);
    EXPECT_NE(std::find(aims.begin(), aims.end(), down), aims.end()) << Diagnostics();
    // One weapon use for each release of the stick, with no body.
    ASSERT_GE(weaponUses.size(), 2u) << Diagnostics();
    EXPECT_EQ(weaponUses[0], "00000004000493ea");
    EXPECT_EQ(weaponUses[1], "00000004000493ea");
    // The interact button asks for the guide (game index 31): [byte 0, Int32 31].
    EXPECT_EQ(searches, (std::vector<std::string>{"0100000900018830000000001f"})) << Diagnostics();
    // The switch was stored.
    const std::string options = ReadText(folder_ / "client" / "OptionData.json");
    EXPECT_TRUE(std::regex_search(options, std::regex(R"("AutoAttackEnable"\s*:\s*1)"))) << options;
}

}  // namespace
}  // namespace e2e
