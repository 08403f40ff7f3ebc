// zelk-peer: a stand-in game server for running the client on one machine. It serves the channel
// list over HTTP on loopback and plays the game server of the start-up road on each channel's
// loopback address. `zelk-peer --help` lists the options. It runs until it is stopped (Ctrl-C,
// SIGTERM) and prints one line with its addresses once it listens.

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "peer/LoopbackPeer.hpp"
#include "peer/server/ChannelListServer.hpp"
#include "peer/server/GameServer.hpp"

#ifndef ZELK_PEER_TABLES
// The fallback is a relative path, so it is looked up from the folder the program was started in;
// a build can define the macro with another path.
#define ZELK_PEER_TABLES "peer/data"
#endif

namespace {

// The handler only sets this flag, since little else is allowed inside a signal handler. The loop
// in main looks at it every 50 ms and does the real shutdown; volatile makes it read the flag
// afresh each time.
volatile std::sig_atomic_t stopSignal = 0;
void OnSignal(int) { stopSignal = 1; }

// Tries XDG_DATA_HOME, then HOME, then falls back to a file in the working directory. A variable
// that is set but empty counts as unset.
std::string DefaultPlayersFile() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return (std::filesystem::path(data) / "zelk-peer" / "players.json").string();
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return (std::filesystem::path(home) / ".local/share/zelk-peer/players.json").string();
    }
    return "zelk-peer-players.json";
}

// Throws on bad input, which main turns into one message. "120,700" gives 120 and 700. In "12x"
// std::stol uses 2 of 3 characters, so the item is refused, and the empty item in "1,,2" makes
// std::stol throw. A comma at the very end adds no item.
std::vector<int32_t> ParseCounts(const std::string& text) {
    std::vector<int32_t> counts;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        std::size_t used = 0;
        const long value = std::stol(item, &used);
        if (used != item.size() || value < 0 || value > 1000000) throw std::invalid_argument(item);
        counts.push_back(static_cast<int32_t>(value));
    }
    // main needs at least one count, since it reads the front of the peer and host lists.
    if (counts.empty() || counts.size() > 9) throw std::invalid_argument(text);
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 1993;
    int httpPort = 8080;
    std::string players = DefaultPlayersFile();
    bool memoryOnly = false;
    std::string tables = ZELK_PEER_TABLES;
    std::string channels = "120,700,1300,1900";  // the fourth refuses every sign-in
    Zelk::Peer::GameServerOptions options;
    std::string frameLog;

    CLI::App app{"A stand-in game server for the Zelk client on loopback: the channel list over HTTP, and on\n"
                 "each channel the start-up road (game data, guest and known-player sign-in, registration of\n"
                 "a name, session data, keep-alive, world entry). Channel i listens at 127.0.0.i.",
                 "zelk-peer"};
    app.add_option("--port", port, "the game server's port on every channel (0: any free port)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--http-port", httpPort, "the channel list's HTTP port (0: any free port)")
        ->type_name("N")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data", players, "the players file (a second start signs in as a known player)")
        ->type_name("FILE")
        ->capture_default_str();
    app.add_flag("--no-data", memoryOnly, "keep the players in memory only");
    app.add_option("--tables", tables, "the folder of the sample game-data tables")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    app.add_option("--channels", channels, "the user count of each channel, in list order (1 to 9 channels)")
        ->type_name("N,N,...")
        ->capture_default_str();
    app.add_option("--frame-log", frameLog, "write every request frame received, one line each: Unix time in ms, address, connection, code, hex")
        ->type_name("FILE");
    app.add_flag("--deletion-pending", options.deletionPending, "answer every sign-in with 105: the account awaits deletion");
    app.add_flag("--phone-verification", options.phoneVerification, "ask for phone verification (push 20075) after each sign-in");
    app.add_option("--close-after", options.closeAfter, "close the client's connection when this request code arrives")
        ->type_name("CODE");
    std::vector<int32_t> counts;
    try {
        app.parse(argc, argv);
        counts = ParseCounts(channels);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so it is caught first; otherwise --help would end as
        // an error with status 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "zelk-peer: " << e.what() << " (see zelk-peer --help)\n";
        return 2;
    } catch (const std::exception&) {
        // ParseError is a std::exception too, so this handler stands last and is left with what
        // ParseCounts throws.
        std::cerr << "zelk-peer: --channels must be 1 to 9 user counts separated by commas, not " << channels << "\n";
        return 2;
    }
    options.tables = tables;
    options.players = memoryOnly ? std::filesystem::path() : std::filesystem::path(players);
    options.frameLog = frameLog;
    options.logEvents = true;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Without this, a write to a socket whose client has gone would end the process; now the write
    // fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Zelk::Peer::GameServer server(options);
        std::vector<std::unique_ptr<Zelk::Peer::LoopbackPeer>> peers;
        std::vector<std::string> hosts;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            hosts.push_back(Zelk::Peer::ChannelListServer::HostOf(i));
            // The channel list carries hosts but no port, so the channels must share one. With
            // --port 0 the first peer takes any free port and the others reuse the number it got.
            const uint16_t listenPort = peers.empty() ? static_cast<uint16_t>(port) : peers.front()->Port();
            // The server keeps a raw pointer to each peer. Holding the peers by unique_ptr keeps
            // those addresses valid while the vector grows.
            peers.push_back(std::make_unique<Zelk::Peer::LoopbackPeer>(listenPort, hosts.back().c_str()));
            server.Serve(*peers.back(), hosts.back());
        }
        // Started after the channels are hooked up, so a client that reads the list finds them
        // served.
        Zelk::Peer::ChannelListServer list(counts, static_cast<uint16_t>(httpPort));
        std::cout << "zelk-peer: channel list " << list.Url() << " ; game server port " << peers.front()->Port() << " on "
                  << hosts.front() << (hosts.size() > 1 ? " to " + hosts.back() : std::string()) << " ; "
                  << server.Players().Count() << " known players" << std::endl;
        while (stopSignal == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // The world's timed pushes use the peers: they stop first, then the peers close.
        server.Stop();
        peers.clear();
    } catch (const std::exception& e) {
        std::cerr << "zelk-peer: " << e.what() << "\n";
        return 1;
    }
    std::cout << "zelk-peer: stopped" << std::endl;
    return 0;
}
