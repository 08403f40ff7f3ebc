#pragma once
// The end-to-end tests' run: zelk-peer started on free ports with its frame log, the real zelk
// run against it with a script, the frames the peer received, and the guest's first sign-in
// script that the play tests start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Process.hpp"

namespace e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Frame {
    int64_t millis = 0;
    std::string address;
    int connection = 0;
    int32_t code = 0;
    std::string hex;
};

inline std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    char b[3];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02x", v);
        out += b;
    }
    return out;
}

inline std::vector<uint8_t> Int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)};
}

inline std::vector<uint8_t> Cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline std::vector<uint8_t> Text(const std::string& s) {
    auto out = Int32(static_cast<int32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
    return out;
}

inline int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The nine meta-data requests, in the order the road sends them.
inline constexpr int32_t kMetaRequests[] = {100601, 100602, 100603, 100604, 100605, 100606, 100607, 100608, 300609};
// The other requests of the road: the guest sign-in, LOGIN, REGISTER, friend list, quest details,
// world map, world enter.
inline constexpr int32_t kRoadRequests[] = {100, 1, 10, 28, 101100, 300611, 100000};

class StartupRoad : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("zelk-e2e-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // zelk-peer ends at once and cleanly when asked to.
        if (peer_) {
            EXPECT_EQ(peer_->Stop(5s), 0) << "zelk-peer did not stop on SIGTERM";
        }
        peer_.reset();
        if (!HasFailure()) fs::remove_all(folder_);
    }

    void StartPeer(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--port", "0", "--http-port", "0", "--data", (folder_ / "players.json").string(),
                                      "--frame-log", (folder_ / "frames.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        peer_ = std::make_unique<Process>(ZELK_PEER_BINARY, args, folder_ / "peer.out", folder_ / "peer.err");
        const std::regex line(R"(channel list (\S+) ; game server port (\d+))");
        for (int i = 0; i < 200; ++i) {
            std::smatch m;
            const std::string out = ReadText(folder_ / "peer.out");
            if (std::regex_search(out, m, line)) {
                url_ = m[1];
                port_ = m[2];
                return;
            }
            ASSERT_TRUE(peer_->Running()) << ReadText(folder_ / "peer.err");
            std::this_thread::sleep_for(25ms);
        }
        FAIL() << "zelk-peer did not start";
    }

    // Runs the client with the script (headless unless `extra` asks for the window); its exit status.
    std::optional<int> RunClient(const std::string& script, std::vector<std::string> extra = {}, const std::string& run = "client") {
        const fs::path file = folder_ / (run + ".script");
        std::ofstream(file) << script;
        const auto given = [&](const char* option) { return std::find(extra.begin(), extra.end(), option) != extra.end(); };
        std::vector<std::string> args{"--settings", ZELK_SETTINGS_FILE, "--data", (folder_ / "client").string(),
                                      "--device-id", "e2e-device-1", "--script", file.string()};
        if (!given("--window")) args.insert(args.begin(), "--headless");
        if (!url_.empty() && !given("--channel-list")) args.insert(args.end(), {"--channel-list", url_});
        if (!port_.empty() && !given("--port")) args.insert(args.end(), {"--port", port_});
        args.insert(args.end(), extra.begin(), extra.end());
        startedAt_ = NowMillis();
        Process client(ZELK_BINARY, args, folder_ / (run + ".out"), folder_ / (run + ".err"));
        const auto status = client.Wait(120s);
        errors_ = ReadText(folder_ / (run + ".err"));
        return status;
    }

    std::vector<Frame> Frames() const {
        std::vector<Frame> frames;
        std::istringstream in(ReadText(folder_ / "frames.txt"));
        Frame f;
        while (in >> f.millis >> f.address >> f.connection >> f.code >> f.hex) frames.push_back(f);
        return frames;
    }

    // The frames of the road: the requests the start-up road sends, without the keep-alives,
    // the text requests and whatever the play scene asks for once it is in.
    std::vector<Frame> RoadFrames() const {
        std::vector<Frame> road;
        for (const auto& f : Frames()) {
            const bool meta = std::find(std::begin(kMetaRequests), std::end(kMetaRequests), f.code) != std::end(kMetaRequests);
            if (meta || std::find(std::begin(kRoadRequests), std::end(kRoadRequests), f.code) != std::end(kRoadRequests)) {
                road.push_back(f);
            }
        }
        return road;
    }

    static std::vector<int32_t> Codes(const std::vector<Frame>& frames) {
        std::vector<int32_t> codes;
        for (const auto& f : frames) codes.push_back(f.code);
        return codes;
    }

    static std::vector<int32_t> Meta(std::initializer_list<int32_t> before, std::initializer_list<int32_t> after) {
        std::vector<int32_t> codes(before);
        codes.insert(codes.end(), std::begin(kMetaRequests), std::end(kMetaRequests));
        codes.insert(codes.end(), after);
        return codes;
    }

    std::string Diagnostics() const {
        return "client stderr:\n" + errors_ + "\nclient log:\n" + ReadText(folder_ / "client.out") + "\npeer:\n" +
               ReadText(folder_ / "peer.err");
    }

    fs::path folder_;
    std::unique_ptr<Process> peer_;
    std::string url_, port_, errors_;
    int64_t startedAt_ = 0;
};

// A guest's first sign-in: the guest button, the terms, a name, the ready title, a tap.
inline const std::string kGuestSignIn = R"(wait-for guestButton 60
click guestButton
wait-for termsBoxes1/acceptButton 20
click-all acceptButton
click confirmButton
wait-for inputField 20
type inputField Rex
click confirmBtn
wait-term stateText UI/login_tap_screen 30
click nextButton
)";

// A first start: the sign-in, then the play scene.

}  // namespace e2e
