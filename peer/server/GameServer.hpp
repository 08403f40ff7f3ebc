#pragma once
// The game-server side of the client's start-up road, played on loopback peers: the nine
// meta-data exchanges from sample tables, the four sign-in requests (a known key answers 102, a
// new one 101), the login and the registration of a new name (answered with the player's
// record), the session-data requests with their pushes, the keep-alive, the texts, phone
// verification, the sign-out, the account deletion, the world-enter request, and the search,
// friend and party requests (SocialPeer). The fourth channel refuses every sign-in. Every
// request frame received is written to the frame log, when there is one.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "peer/LoopbackPeer.hpp"
#include "peer/server/InventoryPeer.hpp"
#include "peer/server/InteractionPeer.hpp"
#include "peer/server/PlayerBook.hpp"
#include "peer/server/SocialPeer.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {

struct GameServerOptions {
    std::filesystem::path tables;       // the folder of the sample tables (MonsterType.json ...)
    std::filesystem::path players;      // the players file; empty: players in memory only
    std::filesystem::path frameLog;     // a line per request frame: Unix ms, address, connection, code, hex
    bool deletionPending = false;       // every sign-in answers 105: the account awaits deletion
    bool phoneVerification = false;     // push 20075 after each sign-in answer
    int32_t closeAfter = 0;             // close the connection instead of answering this request code
    bool logEvents = false;             // a line on standard output for each monster the player kills
};

class GameServer {
public:
    explicit GameServer(GameServerOptions options);
    ~GameServer();
    // Stops the world's timed pushes; call it before the peers it serves go away.
    void Stop();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Answers every request that reaches `peer`, which listens on `address`.
    void Serve(LoopbackPeer& peer, const std::string& address);

    // The answer frames (and pushes) for one request, as sent; empty when nothing is answered.
    std::vector<uint8_t> Answer(const std::string& address, const RequestFrame& frame);

    PlayerBook& Players() { return players_; }
    SocialPeer& Social() { return social_; }
    // The channel (1 to 9) served on a loopback address 127.0.0.N.
    static int ChannelOf(const std::string& address);
    // The channel that refuses every sign-in.
    static constexpr int kRefusingChannel = 4;

private:
    struct Connection {
        std::string key;       // the sign-in key of the last sign-in request
        std::string deviceId;
        PlayerRecord player;   // after LOGIN or REGISTER
    };

    std::vector<uint8_t> SignIn(Connection& connection, const std::string& address, const RequestFrame& frame);
    std::vector<uint8_t> Register(Connection& connection, const RequestFrame& frame);
    std::vector<uint8_t> MetaData(int32_t code, const RequestFrame& frame);
    std::vector<uint8_t> SessionPushes(const Connection& connection) const;
    std::vector<uint8_t> LoginRecord(const PlayerRecord& player, int32_t code) const;
    void Log(const std::string& address, const RequestFrame& frame);

    GameServerOptions options_;
    PlayerBook players_;
    std::map<std::string, std::string> tables_;  // record type name -> the table's JSON content
    std::map<std::string, std::string> texts_;   // text id -> text
    std::mutex mutex_;
    std::map<std::pair<std::string, int>, Connection> connections_;
    std::ofstream frameLog_;
    WorldPeer world_;
    SocialPeer social_{players_};
    InventoryPeer inventory_;
    InteractionPeer interactions_;
    std::mutex tickMutex_;
    std::string worldConnection_;
    std::map<std::string, LoopbackPeer*> peers_;  // by the address each serves
    struct Pending {
        std::chrono::steady_clock::time_point due;
        std::string address;
        std::vector<uint8_t> frames;
    };
    std::vector<Pending> pending_;  // answers due later, sent by the ticker
    std::atomic<bool> ticking_{false};
    std::thread ticker_;  // last: it stops before the rest goes
};

}  // namespace Zelk::Peer
