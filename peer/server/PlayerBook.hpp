#pragma once
// The peer's players, kept in a small JSON file of its own so that a second start of the client
// signs in as a known player: for each sign-in key (provider code and token) the player's id and
// character name, and whether the account awaits deletion. Thread-safe; every change is
// written at once (beside the file, then renamed).
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Zelk::Peer {

struct PlayerRecord {
    int32_t id = 0;
    std::string nickname;
    bool deletionPending = false;  // the account asked for its deletion
};

class PlayerBook {
public:
    // An empty file name keeps the players in memory only.
    explicit PlayerBook(std::filesystem::path file);

    std::optional<PlayerRecord> Find(const std::string& key) const;
    bool NameTaken(const std::string& nickname) const;
    std::optional<PlayerRecord> FindByName(const std::string& nickname) const;
    // Marks the account of `key` as awaiting deletion; false when there is none.
    bool MarkDeletion(const std::string& key);
    // Adds a player under `key` with the next free id; returns it.
    PlayerRecord Add(const std::string& key, const std::string& nickname);
    std::size_t Count() const;

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<std::string, PlayerRecord> players_;
    int32_t nextId_ = 1001;
};

}  // namespace Zelk::Peer
