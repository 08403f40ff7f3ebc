#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "Fixtures.hpp"
#include "NetTestSupport.hpp"
#include "engine/Log.hpp"
#include "network/records/rpg/SkillRequestData.hpp"

using Bytes = std::vector<uint8_t>;
using Zelk::Network::RequestObject;

namespace {

struct FrameCase {
    const char* name;
    std::function<void(SocketManager&)> send;
    Bytes expected;
};

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(RequestFraming, EveryOverloadWritesItsExactFrame) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    // Send completions run on the connection's sender thread.
    std::atomic<int> callbacks{0};
    const Bytes chat = {0, 0, 0, 3};         // REQUEST_CODE_CHAT
    const Bytes move = {0, 1, 0x86, 0xA2};   // REQUEST_CODE_MOVE 100002
    const auto skill = nettest::WorkedSkillRequest();
    const Bytes skillBody = nettest::WorkedSkillRequestBytes();

    const std::vector<FrameCase> cases = {
        {"keep-alive", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_TELLTIME); },
         {0, 0, 0, 4, 0, 0, 0, 0x10}},
        {"no body with callback",
         [&](SocketManager& s) { s.Request(RPGRequestCode::REQUEST_CODE_WORLD_ENTER, [&](const auto& r) { callbacks += r.ok; }); },
         {0, 0, 0, 4, 0, 1, 0x86, 0xA0}},
        {"Zelk code, no body", [](SocketManager& s) { s.Request(ZelkRequestCode::REQUEST_CODE_CHANGE_WEAPON); },
         {0, 0, 0, 4, 0x00, 0x2D, 0xD2, 0x7B}},
        {"plain Int32 code", [](SocketManager& s) { s.Request(int32_t{65}); }, {0, 0, 0, 4, 0, 0, 0, 65}},
        {"text", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::string_view("ab")); },
         Concat({{0, 0, 0, 6}, chat, {0x61, 0x62}})},
        {"empty text", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::string_view("")); },
         Concat({{0, 0, 0, 4}, chat})},
        {"texts a, b", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::vector<std::string>{"a", "b"}); },
         Concat({{0, 0, 0, 7}, chat, {0x61, 0x0A, 0x62}})},
        {"texts empty, a, b",
         [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::vector<std::string>{"", "a", "b"}); },
         Concat({{0, 0, 0, 8}, chat, {0x0A, 0x61, 0x0A, 0x62}})},
        {"bytes", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::span<const uint8_t>(Bytes{1, 2, 3})); },
         Concat({{0, 0, 0, 7}, chat, {1, 2, 3}})},
        {"empty bytes", [](SocketManager& s) { s.Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::span<const uint8_t>()); },
         Concat({{0, 0, 0, 4}, chat})},
        {"bytes with callback",
         [&](SocketManager& s) {
             const Bytes data{9};
             s.Request(int32_t{3}, std::span<const uint8_t>(data), [&](const auto& r) { callbacks += r.ok; });
         },
         Concat({{0, 0, 0, 5}, chat, {9}})},
        {"one Int32 object", [](SocketManager& s) { s.RequestWithObjects(3, {RequestObject(int32_t{5})}); },
         Concat({{0x01, 0, 0, 8}, chat, {0, 0, 0, 5}})},
        {"move: sector and step",
         [](SocketManager& s) { s.Request(RPGRequestCode::REQUEST_CODE_MOVE, std::vector<RequestObject>{int32_t{31}, int32_t{10}}); },
         Concat({{0x01, 0, 0, 0x0C}, move, {0, 0, 0, 31, 0, 0, 0, 10}})},
        {"record object starts with its presence byte",
         [&](SocketManager& s) { s.Request(RPGRequestCode::REQUEST_CODE_SKILL_USE, std::vector<RequestObject>{skill}); },
         Concat({{0x01, 0, 0, 38}, {0, 1, 0x86, 0xA6}, skillBody})},
        {"mixed objects: byte, Int64, text, list",
         [](SocketManager& s) {
             s.RequestWithObjects(301404, {uint8_t{0}, int64_t{-1}, std::string("ok"), std::vector<int64_t>{2}});
         },
         Concat({{0x01, 0, 0, 0x1F}, {0, 0x04, 0x99, 0x5C}, {0}, Bytes(8, 0xFF), {0, 0, 0, 2, 'o', 'k'},
                 {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}})},
        {"no objects", [](SocketManager& s) { s.RequestWithObjects(3, {}); }, Concat({{0x01, 0, 0, 4}, chat})},
    };

    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].send(*c.socket);
        ASSERT_TRUE(c.peer.WaitForRequests(i + 1)) << cases[i].name;
        EXPECT_EQ(c.peer.Requests()[i].raw, cases[i].expected) << cases[i].name;
    }
    EXPECT_TRUE(nettest::PumpUntil([&] { return callbacks == 2; }));
}

TEST(RequestFraming, SetParameterSkipsLeadingEmptyParts) {
    EXPECT_EQ(SocketManager::SetParameter({"", "a", "b"}), "a\nb");
    EXPECT_EQ(SocketManager::SetParameter({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(SocketManager::SetParameter({"tok", "1", "1", "dev", "125", "dev"}), "tok\n1\n1\ndev\n125\ndev");
    EXPECT_EQ(SocketManager::SetParameter({}), "");
}

TEST(RequestFraming, SendWithoutConnectionFailsAtOnce) {
    SocketManager socket;
    EXPECT_THROW(socket.Request(QuorloRequestCode::REQUEST_CODE_TELLTIME), Zelk::Network::SocketError);
    EXPECT_THROW(socket.RequestWithObjects(3, {int32_t{1}}), Zelk::Network::SocketError);
}

TEST(RequestFraming, CredentialBodiesStayOutOfTheLog) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->IsDebug = true;
    engine::LogCapture log;
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_GOOGLE, std::string_view("secret-google-token"));
    c.socket->Request(int32_t{9}, std::string_view("secret-facebook-token"));
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_IPHONE_GUEST, std::vector<std::string>{"secret-guest", "1"});
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_APPLE_LOGIN, std::string_view("secret-apple"));
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_INAPP, std::string_view("secret-receipt"));
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_PHONE_VERIFICATION_CODE, std::string_view("secret-phone"));
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_PHONE_VERIFICATION_TYPE2, std::string_view("secret-code"));
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_REGISTER, std::vector<RequestObject>{std::string("secret-device")});
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::string_view("hello all"));
    ASSERT_TRUE(c.peer.WaitForRequests(9));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("<color=aqua>[REQUEST] REQUEST_CODE_GOOGLE</color>"));
    EXPECT_TRUE(log.Contains("<color=aqua>[REQUEST] REQUEST_CODE_CHAT</color>\nhello all"));
    // The bodies did go out.
    const std::string token = "secret-google-token";
    EXPECT_EQ(c.peer.Requests()[0].body, Bytes(token.begin(), token.end()));
}

TEST(RequestFraming, FramesFromSeveralThreadsNeverInterleave) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    c.socket->IsDebug = false;
    constexpr int kThreads = 4;
    constexpr int kEach = 40;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            // Each body is one byte value repeated, different per thread and request.
            for (int i = 0; i < kEach; ++i) {
                const Bytes body(3000 + 97 * i, static_cast<uint8_t>(t * kEach + i));
                c.socket->Request(int32_t{3}, std::span<const uint8_t>(body));
            }
        });
    }
    for (auto& s : senders) s.join();
    ASSERT_TRUE(c.peer.WaitForRequests(kThreads * kEach));
    std::set<uint8_t> seen;
    for (const auto& frame : c.peer.Requests()) {
        ASSERT_EQ(frame.code, 3);
        ASSERT_FALSE(frame.body.empty());
        const uint8_t fill = frame.body[0];
        EXPECT_EQ(frame.body.size(), 3000u + 97u * (fill % kEach));
        EXPECT_EQ(std::count(frame.body.begin(), frame.body.end(), fill), static_cast<std::ptrdiff_t>(frame.body.size()));
        seen.insert(fill);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
}

TEST(RequestFraming, NothingIsLoggedWhileDebugLoggingIsOff) {
    nettest::Connected c;
    ASSERT_TRUE(c.ok);
    EXPECT_FALSE(c.socket->IsDebug);  // off unless the build settings turn it on
    EXPECT_EQ(c.socket->requestTimeoutMs, 10000);
    engine::LogCapture log;
    c.socket->Request(QuorloRequestCode::REQUEST_CODE_CHAT, std::string_view("quiet"));
    ASSERT_TRUE(c.peer.WaitForRequests(1));
    EXPECT_FALSE(log.Contains("[REQUEST]"));
}
