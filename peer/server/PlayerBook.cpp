/*
 * Loads the players once at construction, answers lookups from memory and rewrites the whole file
 * after each change. The public methods take the mutex; Load and Save do not, since the first runs
 * in the constructor and the second is called by methods that already hold it. Lookups return
 * copies, so a caller's record stays valid after the lock is gone.
 */
#include "peer/server/PlayerBook.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace Zelk::Peer {

PlayerBook::PlayerBook(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PlayerBook::Load() {
    if (file_.empty()) return;
    std::ifstream in(file_);
    if (!in) return;  // a first start: no players yet
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, text that does not parse yields a discarded value, which is no
    // object, so it ends in the same message as a wrong layout.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object() || !json.contains("players") || !json["players"].is_array()) {
        std::cerr << "zelk-peer: the players file " << file_.string() << " cannot be read; starting without players\n";
        return;
    }
    for (const auto& p : json["players"]) {
        if (!p.is_object() || !p.contains("key") || !p.contains("id")) continue;
        PlayerRecord record;
        record.id = p.value("id", 0);
        record.nickname = p.value("nickname", "");
        record.deletionPending = p.value("deletion", false);
        players_[p.value("key", "")] = record;
        // Keeps the next id above the highest one loaded: ids 1001 and 1005 give 1006, so gaps are
        // not filled.
        nextId_ = std::max(nextId_, record.id + 1);
    }
}

void PlayerBook::Save() const {
    if (file_.empty()) return;
    nlohmann::json players = nlohmann::json::array();
    for (const auto& [key, record] : players_) {
        players.push_back({{"key", key}, {"id", record.id}, {"nickname", record.nickname}, {"deletion", record.deletionPending}});
    }
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    // The stream's block has to end before the rename, so that the file is closed and its text
    // written out. A write error seen inside the block returns early and leaves the old file in
    // place.
    const auto temporary = std::filesystem::path(file_.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"players", players}}.dump(2) << "\n";
        if (!out) {
            std::cerr << "zelk-peer: cannot write the players file " << file_.string() << "\n";
            return;
        }
    }
    std::filesystem::rename(temporary, file_, ec);
    if (ec) std::cerr << "zelk-peer: cannot write the players file " << file_.string() << ": " << ec.message() << "\n";
}

std::optional<PlayerRecord> PlayerBook::Find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = players_.find(key);
    if (it == players_.end()) return std::nullopt;
    return it->second;
}

// Compares exactly, case included. Players awaiting deletion still count, since their records stay
// in the map.
bool PlayerBook::NameTaken(const std::string& nickname) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, record] : players_) {
        if (record.nickname == nickname) return true;
    }
    return false;
}

std::optional<PlayerRecord> PlayerBook::FindByName(const std::string& nickname) const {
    std::lock_guard lock(mutex_);
    for (const auto& [key, record] : players_) {
        if (record.nickname == nickname) return record;
    }
    return std::nullopt;
}

bool PlayerBook::MarkDeletion(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto it = players_.find(key);
    if (it == players_.end()) return false;
    it->second.deletionPending = true;
    Save();
    return true;
}

PlayerRecord PlayerBook::Add(const std::string& key, const std::string& nickname) {
    std::lock_guard lock(mutex_);
    PlayerRecord record{nextId_++, nickname, false};
    players_[key] = record;
    Save();
    return record;
}

std::size_t PlayerBook::Count() const {
    std::lock_guard lock(mutex_);
    return players_.size();
}

}  // namespace Zelk::Peer
