/*
 * Plays the game server for the channels: Serve hooks a handler onto each peer, and Answer turns a
 * request frame into the bytes to send back. A connection first signs in, which sets its key, then
 * logs in or registers, which sets its player; later requests go to the social, world, interaction
 * and inventory parts in a fixed order. A ticker thread sends what no request triggers directly:
 * the world's timed pushes and delayed social answers. mutex_ covers the answering and the frame
 * log, tickMutex_ what the ticker shares with it. Where both are needed, mutex_ is taken first.
 */
#include "peer/server/GameServer.hpp"

#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "network/QuorloRequestCode.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkRequestCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/codec/ByteReader.hpp"
#include "network/records/common/UserDeletionData.hpp"
#include "network/records/rpg/QuestDetailData.hpp"
#include "network/records/rpg/RPGRegisterData.hpp"
#include "network/records/rpg/TextData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/SamplePlayers.hpp"

namespace Zelk::Peer {

namespace {

using Zelk::Network::ByteConverter;

constexpr int32_t Code(QuorloRequestCode c) { return static_cast<int32_t>(c); }
constexpr int32_t Code(QuorloResponseCode c) { return static_cast<int32_t>(c); }
constexpr int32_t Code(RPGRequestCode c) { return static_cast<int32_t>(c); }
constexpr int32_t Code(RPGResponseCode c) { return static_cast<int32_t>(c); }
constexpr int32_t Code(ZelkRequestCode c) { return static_cast<int32_t>(c); }
constexpr int32_t Code(ZelkResponseCode c) { return static_cast<int32_t>(c); }

// The nine tables: request code, the out-of-date and the up-to-date answers, the record type's
// name (the file).
struct Table {
    int32_t request;
    int32_t answer;
    int32_t upToDate;
    const char* name;
};
// The codes are written out per row because they follow no common rule: ActionType is asked for
// with 100603 and answered with 100602, while 100603 as an answer means AttackType.
constexpr Table kTables[] = {
    {100601, 100601, 100651, "MonsterType"}, {100602, 100605, 100665, "SkillType"},
    {100603, 100602, 100652, "ActionType"},  {100604, 100603, 100653, "AttackType"},
    {100605, 100604, 100654, "ItemType"},    {100606, 100606, 100656, "ObjectType"},
    {100607, 100607, 100657, "QuestType"},   {100608, 100608, 100658, "ZelkItemProperty"},
    {300609, 300609, 300659, "ItemMaterial"},
};
// The version of every sample table; a client that holds it is told it is up to date.
constexpr int32_t kTableVersion = 1;

constexpr int32_t kFirstQuest = 1;
constexpr int32_t kHomeMap = 1;

// Takes the body before the count, the other way round from AnswerFrame, so that the many frames
// with a count of 0 can leave it out.
std::vector<uint8_t> Frame(int32_t code, const std::vector<uint8_t>& body = {}, int32_t count = 0) {
    return AnswerFrame(code, count, body);
}

template <class T>
std::vector<uint8_t> RecordBody(const T& record) {
    return ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true);
}

// The number of records travels in the frame's count field, and the body is the records one after
// another with nothing between. An empty list gives count 0 and no body.
template <class T>
std::vector<uint8_t> ListFrame(int32_t code, const std::vector<T>& records) {
    std::vector<uint8_t> body;
    for (const auto& r : records) {
        const auto bytes = RecordBody(r);
        body.insert(body.end(), bytes.begin(), bytes.end());
    }
    return Frame(code, body, static_cast<int32_t>(records.size()));
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

// Keeps empty lines: an empty body gives one empty line, and "a\nb\n" gives "a", "b" and "".
// Callers must therefore check the content of a line as well as the number of lines.
std::vector<std::string> Lines(const std::vector<uint8_t>& body) {
    std::vector<std::string> lines;
    std::string text(body.begin(), body.end());
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Wall-clock time, because it is sent to the client and written to the log as Unix time. Delays
// inside the server use steady_clock, which a change of the system time can't move.
int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A name the peer accepts: 1 to 12 letters, digits or spaces, not only spaces.
bool AcceptableName(const std::string& name) {
    if (name.empty() || name.size() > 12) return false;
    // Set by the first character that is no space, so a digit counts too: "7 7" passes and three
    // spaces do not.
    bool letter = false;
    // The characters are read as unsigned because std::isalnum is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    for (unsigned char c : name) {
        if (!(std::isalnum(c) || c == ' ')) return false;
        letter = letter || c != ' ';
    }
    return letter;
}

Zelk::Network::Data::ZelkItemData Item(int64_t itemId, int32_t slot, int32_t typeId, int32_t amount, int32_t userId) {
    Zelk::Network::Data::ZelkItemData item;
    item.itemId = itemId;
    item.slotId = slot;
    item.userId = userId;
    item.itemTypeId = typeId;
    item.amount = amount;
    item.grade = 1;
    item.level = 1;
    return item;
}

// The world's key of a connection.
std::string WorldKey(const std::string& address, const RequestFrame& frame) { return address + "#" + std::to_string(frame.connection); }

// The player's biscuits (consumable slot 0) at `amount`.
Zelk::Network::Data::ZelkItemData Biscuits(int32_t playerId, int32_t amount) {
    auto item = Item(InventoryPeer::BiscuitIdOf(playerId), 0, 101, amount, playerId);
    item.grade = 0;
    item.level = 0;
    return item;
}
// A file that is missing or can't be read gives an empty string rather than an exception; the
// constructor relies on this to detect it.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// players_ reads the path from options_ and not from the parameter, which has been moved from by
// then. This needs options_ to be declared before players_.
GameServer::GameServer(GameServerOptions options) : options_(std::move(options)), players_(options_.players) {
    if (options_.logEvents) {
        world_.SetEventLog([](const std::string& line) { std::cout << "zelk-peer: " << line << std::endl; });
    }
    for (const auto& table : kTables) {
        const auto path = options_.tables / (std::string(table.name) + ".json");
        std::string content = ReadFile(path);
        if (content.empty()) {
            std::cerr << "zelk-peer: no sample table " << path.string() << "; the table is sent empty\n";
            // An empty JSON array keeps the table answerable, so a client that asks for it still
            // gets a version and a valid text.
            content = "[]";
        }
        tables_[table.name] = content;
    }
    // Replaces the ItemType text loaded above, so it has to come after the loop.
    tables_["ItemType"] = WorldPeer::WithEquipment(tables_["ItemType"], ReadFile(options_.tables / "EquipmentItemType.json"));
    // With exceptions turned off, a missing or malformed file gives a value that is no object.
    // texts_ then stays empty, and the lookups use their fallbacks.
    const auto texts = nlohmann::json::parse(ReadFile(options_.tables / "Texts.json"), nullptr, false);
    if (texts.is_object()) {
        for (const auto& [id, text] : texts.items()) {
            if (text.is_string()) texts_[id] = text.get<std::string>();
        }
    }
    if (!options_.frameLog.empty()) {
        // Each run starts the log afresh. If the file can't be opened the server goes on, and Log
        // returns early.
        frameLog_.open(options_.frameLog, std::ios::trunc);
        if (!frameLog_) std::cerr << "zelk-peer: cannot write the frame log " << options_.frameLog.string() << "\n";
    }
}

GameServer::~GameServer() { Stop(); }

// Returns once the ticker has ended, which can take the rest of its 100 ms sleep. A second call
// finds nothing to join, so the destructor may call it after main has.
void GameServer::Stop() {
    ticking_ = false;
    if (ticker_.joinable()) ticker_.join();
}

int GameServer::ChannelOf(const std::string& address) {
    const auto dot = address.rfind('.');
    try {
        return dot == std::string::npos ? 1 : std::stoi(address.substr(dot + 1));
    } catch (const std::exception&) {
        return 1;
    }
}

// Keeps the address of the peer for the ticker, so the peer must stay alive until Stop has
// returned. The first call starts the ticker; later calls only add their channel.
void GameServer::Serve(LoopbackPeer& peer, const std::string& address) {
    {
        // The ticker may already be running for an earlier channel and reading this map.
        std::lock_guard tickLock(tickMutex_);
        peers_[address] = &peer;
    }
    // The world's timed pushes (portal walks, equipment changes, the field's life) go to the
    // client that entered the world last, through the peer of its channel; the answers due
    // later go to the channel that asked for them.
    if (!ticker_.joinable()) {
        // Set before the thread starts, since its loop would otherwise end at the first test.
        ticking_ = true;
        ticker_ = std::thread([this] {
            while (ticking_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::string key;
                LoopbackPeer* target = nullptr;
                std::vector<std::pair<LoopbackPeer*, std::vector<uint8_t>>> later;
                {
                    // Under the lock the ticker only collects what to send and to whom. The
                    // sending comes after it, so a slow client doesn't hold up Answer, which takes
                    // the same lock.
                    std::lock_guard tickLock(tickMutex_);
                    key = worldConnection_;
                    const auto found = peers_.find(key.substr(0, key.find('#')));
                    if (found != peers_.end()) target = found->second;
                    const auto now = std::chrono::steady_clock::now();
                    // The iterator advances by hand: erase already returns the next entry, so a
                    // step in the loop header would skip one. A due entry whose channel isn't
                    // found is dropped.
                    for (auto it = pending_.begin(); it != pending_.end();) {
                        if (it->due > now) {
                            ++it;
                            continue;
                        }
                        const auto asked = peers_.find(it->address);
                        if (asked != peers_.end()) later.emplace_back(asked->second, std::move(it->frames));
                        it = pending_.erase(it);
                    }
                }
                for (auto& [peer, frames] : later) peer->Send(frames);
                // Stands after the delayed answers because those don't depend on anyone having
                // entered the world.
                if (key.empty() || target == nullptr) continue;
                const auto due = world_.Due(key, WorldPeer::Clock::now());
                if (!due.empty()) target->Send(due);
            }
        });
    }
    peer.ReplyToOthers([this, &peer, address](const RequestFrame& frame) {
        // A closeAfter of 0 turns this off. The frame is logged here because Answer, which logs
        // the others, is not reached.
        if (options_.closeAfter != 0 && frame.code == options_.closeAfter) {
            Log(address, frame);
            peer.CloseConnection();
            return std::vector<uint8_t>{};
        }
        return Answer(address, frame);
    });
}

void GameServer::Log(const std::string& address, const RequestFrame& frame) {
    std::lock_guard lock(mutex_);
    if (!frameLog_.is_open()) return;
    std::ostringstream hex;
    // The width holds for one output only, so it is set again for each byte, and the zero fill
    // turns 10 into "0a". The cast makes the stream print a number and not a character.
    for (uint8_t b : frame.raw) hex << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(b);
    frameLog_ << NowMillis() << " " << address << " " << frame.connection << " " << frame.code << " " << hex.str() << std::endl;
}

std::vector<uint8_t> GameServer::Answer(const std::string& address, const RequestFrame& frame) {
    // Log takes mutex_ itself, so it must run before the lock below; with a plain mutex, taking it
    // twice on one thread would hang.
    Log(address, frame);
    // Held until the answer is complete, so requests from different channels are worked off one at
    // a time.
    std::lock_guard lock(mutex_);
    // The first frame of a connection creates an empty entry. The address is part of the key, so
    // equal connection numbers on two channels stay apart.
    Connection& connection = connections_[{address, frame.connection}];
    const int32_t code = frame.code;
    using Q = QuorloRequestCode;
    using R = RPGRequestCode;
    if (code == Code(Q::REQUEST_CODE_IPHONE_GUEST) || code == Code(Q::REQUEST_CODE_FACEBOOK) ||
        code == Code(Q::REQUEST_CODE_GOOGLE) || code == Code(Q::REQUEST_CODE_APPLE_LOGIN)) {
        return SignIn(connection, address, frame);
    }
    if (code == Code(Q::REQUEST_CODE_LOGIN)) {
        // Login works only with the key that a sign-in left on this connection, and only for a
        // player already registered under it.
        const auto known = players_.Find(connection.key);
        if (connection.key.empty() || !known) return Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_LOGIN_FAIL));
        connection.player = *known;
        auto out = LoginRecord(*known, Code(QuorloResponseCode::RESPONSE_CODE_COMMON_LOGIN_SUCCESS));
        Append(out, SessionPushes(connection));
        return out;
    }
    if (code == Code(Q::REQUEST_CODE_REGISTER)) return Register(connection, frame);
    if (code == Code(Q::REQUEST_CODE_LOGOUT)) {
        // Forgets the key and the player, so the connection has to sign in again before it can log
        // in.
        connection = Connection{};
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_LOGOUT));
    }
    if (code == Code(Q::REQUEST_CODE_REGIST_USER_DELETION)) {
        // The account awaits deletion from now on: its next sign-in is answered with 105.
        if (!connection.key.empty()) players_.MarkDeletion(connection.key);
        return {};
    }
    if (code == Code(R::REQUEST_CODE_LEAVE_PARTY) && frame.body.size() >= 4) {
        // Leaving Biscuit's party is the world's business; any other party is the social side's.
        const int32_t partyId = Zelk::Network::ByteReader(frame.body).GetInt32();
        // An empty answer means the world had nothing to do with this party, and the request falls
        // through to the social side below.
        if (auto left = world_.LeaveParty(WorldKey(address, frame), partyId); !left.empty()) return left;
    }
    if (auto social = social_.Answer(frame, connection.player); social.handled) {
        if (!social.later.empty()) {
            // Taken while mutex_ is held. This can't deadlock with the ticker, which never waits
            // for mutex_ while it holds tickMutex_.
            std::lock_guard tickLock(tickMutex_);
            for (auto& later : social.later) {
                // The ticker looks about every 100 ms, so the frames leave at the first look after
                // the delay and not exactly on time.
                pending_.push_back({std::chrono::steady_clock::now() + later.delay, address, std::move(later.frames)});
            }
        }
        return social.now;
    }
    if (code == Code(Q::REQUEST_CODE_TELLTIME)) {
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_PINGCHECK), PeerWriter().Int64(NowMillis()).Bytes());
    }
    if (code == Code(Q::REQUEST_CODE_FRIEND_LIST)) {
        // Nobody on the friend list: an empty list.
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_LIST));
    }
    if (code == Code(Q::REQUEST_CODE_PHONE_VERIFICATION_CODE)) {
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_COMMON_PHONE_VERIFICATION2_WAIT_NUMBER));
    }
    if (code == Code(Q::REQUEST_CODE_PHONE_VERIFICATION_TYPE2)) {
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_COMMON_PHONE_VERIFICATION_CHECK_SUCCESS));
    }
    if (code == Code(R::REQUEST_CODE_QUEST_DETAIL_LIST)) {
        // The body: the started quest ids, a counted list of Int32.
        Zelk::Network::ByteReader reader(frame.body);
        std::vector<Rpg::Network::Data::QuestDetailData> details;
        try {
            const int32_t count = reader.GetInt32();
            // At most 64 ids are read whatever the count says, and a negative count reads none. A
            // body shorter than its count throws, and the client then gets an empty list instead
            // of a partial one.
            for (int32_t i = 0; i < count && i < 64; ++i) {
                Rpg::Network::Data::QuestDetailData detail;
                detail.questId = reader.GetInt32();
                detail.status = Rpg::Network::Data::QuestDetailStatus::STATUS_STARTED;
                detail.vars.insert(1, 0);
                details.push_back(detail);
            }
        } catch (const std::exception&) {
            details.clear();
        }
        return ListFrame(Code(RPGResponseCode::RESPONSE_CODE_QUEST_DETAIL_LIST), details);
    }
    if (code == Code(ZelkRequestCode::REQUEST_CODE_WORLDMAP)) {
        return ListFrame(Code(ZelkResponseCode::RESPONSE_CODE_WORLDMAP), InteractionPeer::WorldMap());
    }
    if (code == Code(R::REQUEST_CODE_SEARCH_TARGET)) return interactions_.SearchTarget(frame.body);
    if (code == Code(R::REQUEST_CODE_TEXT)) {
        Zelk::Network::ByteReader reader(frame.body);
        Rpg::Network::Data::TextData text;
        try {
            // The body is a counted list of ids, of which only the first is read and answered.
            if (reader.GetInt32() >= 1) text.textId = reader.GetString();
        } catch (const std::exception&) {
            return {};
        }
        const auto it = texts_.find(text.textId);
        // An unknown id is sent back as its own text, so the request still gets an answer.
        text.text = it == texts_.end() ? text.textId : it->second;
        return Frame(Code(RPGResponseCode::RESPONSE_CODE_TEXT), RecordBody(text));
    }
    if (code == Code(R::REQUEST_CODE_WORLD_ENTER)) {
        const std::string key = address + "#" + std::to_string(frame.connection);
        {
            std::lock_guard tickLock(tickMutex_);
            // A later entry from another connection takes the timed pushes over; the earlier one
            // gets no more of them.
            worldConnection_ = key;
        }
        auto out = world_.Enter(key, connection.player.id, connection.player.nickname, ChannelOf(address));
        Append(out, interactions_.FirstEntry(key));
        return out;
    }
    if (code == Code(R::REQUEST_CODE_MOVETO)) {
        Zelk::Network::ByteReader reader(frame.body);
        try {
            // Read into variables one by one because the order in which function arguments are
            // evaluated is not fixed, and each read moves the reader on.
            const int32_t x = reader.GetInt32();
            const int32_t y = reader.GetInt32();
            const int32_t step = reader.GetInt32();
            return world_.MoveTo(address + "#" + std::to_string(frame.connection), x, y, step);
        } catch (const std::exception&) {
            return {};
        }
    }
    if (code == Code(R::REQUEST_CODE_MOVE) || code == Code(R::REQUEST_CODE_STOP)) {
        const std::string key = address + "#" + std::to_string(frame.connection);
        if (code == Code(R::REQUEST_CODE_STOP)) return world_.Stop(key);
        Zelk::Network::ByteReader reader(frame.body);
        try {
            const int32_t sector = reader.GetInt32();
            const int32_t step = reader.GetInt32();
            return world_.Move(key, sector, step);
        } catch (const std::exception&) {
            return {};
        }
    }
    // An empty result means the request is not the inventory's, and the search goes on. A result
    // that holds no bytes still ends it here.
    if (auto items = inventory_.Answer(WorldKey(address, frame), connection.player.id, WorldPeer::kMyIndex, frame)) {
        return *items;
    }
    if (code == Code(ZelkRequestCode::REQUEST_CODE_WEAPON_USE)) return world_.WeaponUse(WorldKey(address, frame));
    if (code == Code(R::REQUEST_CODE_UPDATE_AIM)) {
        Zelk::Network::ByteReader reader(frame.body);
        try {
            // Nothing is sent back for an aim; a body too short for it leaves the old aim in
            // place.
            world_.Aim(WorldKey(address, frame), reader.GetInt32());
        } catch (const std::exception&) {
        }
        return {};
    }
    if (code == Code(Q::REQUEST_CODE_CHAT)) {
        // The body is the line's UTF-8 text.
        return world_.Chat(WorldKey(address, frame), std::string(frame.body.begin(), frame.body.end()));
    }
    if (code == Code(R::REQUEST_CODE_ACCEPT_PARTY_REQUEST) || code == Code(R::REQUEST_CODE_DELETE_PARTY_REQUEST) ||
        code == Code(R::REQUEST_CODE_PARTY_INFO)) {
        Zelk::Network::ByteReader reader(frame.body);
        int32_t partyId = 0;
        try {
            partyId = reader.GetInt32();
        } catch (const std::exception&) {
            return {};
        }
        const auto key = WorldKey(address, frame);
        if (code == Code(R::REQUEST_CODE_ACCEPT_PARTY_REQUEST)) return world_.AcceptParty(key, partyId);
        if (code == Code(R::REQUEST_CODE_DELETE_PARTY_REQUEST)) return world_.RejectParty(key, partyId);
        return world_.PartyInfo(key, partyId);
    }
    for (const auto& table : kTables) {
        if (code == table.request) return MetaData(code, frame);
    }
    // A code nobody knows gets no bytes, as do the requests above that need no answer.
    return {};
}

std::vector<uint8_t> GameServer::SignIn(Connection& connection, const std::string& address, const RequestFrame& frame) {
    // The six lines: token, "1", "1", device id, "125", device id.
    const auto lines = Lines(frame.body);
    // A new sign-in on the same connection drops the earlier player, so login or registration has
    // to follow again.
    connection = Connection{};
    // The request code is part of the key, so the same token sent as a guest and through another
    // sign-in kind stands for two players.
    connection.key = std::to_string(frame.code) + ":" + (lines.empty() ? std::string() : lines[0]);
    connection.deviceId = lines.size() > 3 ? lines[3] : std::string();
    std::vector<uint8_t> out;
    const auto known = players_.Find(connection.key);
    if (lines.size() < 6 || lines[0].empty() || ChannelOf(address) == kRefusingChannel) {
        out = Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_LOGIN_FAIL));
    } else if (options_.deletionPending || (known && known->deletionPending)) {
        Quorlo::Network::Data::UserDeletionData deletion;
        deletion.userData = std::make_shared<Quorlo::Network::Data::SimpleUserData>();
        deletion.userData->id = known ? known->id : 0;
        // With the deletion option on, a client never seen before gets this answer too, and there
        // is no record to take the name or the id from.
        deletion.userData->nickname = known ? known->nickname : "Rex";
        // Two days, five hours and thirty minutes from now.
        deletion.deleteTime = NowMillis() + ((2 * 24 + 5) * 60 + 30) * 60 * 1000LL;
        out = Frame(Code(QuorloResponseCode::RESPONSE_CODE_USER_DELETION), RecordBody(deletion));
    } else if (known) {
        out = Frame(Code(QuorloResponseCode::RESPONSE_CODE_ASK_LOGIN));
    } else {
        out = Frame(Code(QuorloResponseCode::RESPONSE_CODE_ASK_REGISTRATION));
    }
    if (options_.phoneVerification) {
        // Comes behind whichever answer was chosen above, a refusal included.
        Append(out, Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_PHONE_UNAUTHENTICATED), PeerWriter().Text("verify").Bytes()));
    }
    return out;
}

std::vector<uint8_t> GameServer::Register(Connection& connection, const RequestFrame& frame) {
    Rpg::Network::Data::RPGRegisterData data;
    try {
        // A record at the top of a request body starts with its presence byte.
        if (frame.body.empty() || frame.body[0] != 1) throw std::runtime_error("no record");
        // Skips the presence byte checked above, since GetObject is given the record alone.
        data = ByteConverter::GetObject<Rpg::Network::Data::RPGRegisterData>(std::span(frame.body).subspan(1));
    } catch (const std::exception&) {
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_NICKNAME_SPECIAL));
    }
    // An empty key means that no sign-in came before on this connection, so there is nothing to
    // register the name under.
    if (connection.key.empty()) return Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_BLOCKED));
    if (!AcceptableName(data.nickname) || players_.NameTaken(data.nickname) || SampleByName(data.nickname) != nullptr) {
        return Frame(Code(QuorloResponseCode::RESPONSE_CODE_ERROR_NICKNAME_SPECIAL));
    }
    const auto known = players_.Find(connection.key);
    // A key that is already registered keeps its old record, and the name just sent is not used.
    connection.player = known ? *known : players_.Add(connection.key, data.nickname);
    auto out = LoginRecord(connection.player, Code(QuorloResponseCode::RESPONSE_CODE_COMMON_REGISTRATION_SUCCESS));
    Append(out, SessionPushes(connection));
    return out;
}

std::vector<uint8_t> GameServer::MetaData(int32_t code, const RequestFrame& frame) {
    for (const auto& table : kTables) {
        if (table.request != code) continue;
        int32_t held = 0;
        if (frame.body.size() >= 4) {
            // Big-endian, so 00 00 00 01 is version 1. Each byte is widened to unsigned first,
            // because shifting a high byte by 24 as an int could reach the sign bit. A body under
            // 4 bytes leaves the version at 0, and the whole table is sent.
            held = static_cast<int32_t>((uint32_t{frame.body[0]} << 24) | (uint32_t{frame.body[1]} << 16) |
                                        (uint32_t{frame.body[2]} << 8) | uint32_t{frame.body[3]});
        }
        if (held == kTableVersion) return Frame(table.upToDate);
        // The body is the version as an Int32, then the length of the JSON text, then the text
        // itself.
        return Frame(table.answer, PeerWriter().Int32(kTableVersion).Text(tables_[table.name]).Bytes());
    }
    return {};
}

std::vector<uint8_t> GameServer::LoginRecord(const PlayerRecord& player, int32_t code) const {
    Zelk::Network::Data::ZelkLoginData login;
    login.id = player.id;
    login.userName = player.nickname;
    login.money = 1200;
    login.cash = 30;
    login.maxFriend = 50;
    login.introduce = "Woof!";
    login.level = 1;
    login.goalAccExp = 100;
    login.hp = login.maxHp = 120;
    login.mp = login.maxMp = 40;
    InventoryPeer::Seed(login, player.id);
    login.visitMapIds = {kHomeMap};
    login.startedQuestIds = {kFirstQuest};
    login.water = 10;
    login.maxWater = 10;
    // Wearing what the world shows (InventoryPeer::Seed); the gun (page 0) reaches eight units.
    login.equipWeaponIndex = 0;
    login.currentStatMap.insert(Zelk::Network::Data::ZelkUserStat::ATTACK_RANGE, 8);
    // The social side uses 0 for no party, but the client's record needs -1 for that.
    const int32_t party = social_.PartyOf(player.id).partyId;
    login.joinnedPartyId = party == 0 ? -1 : party;  // -1: in no party
    return Frame(code, RecordBody(login));
}

// Built for both login and registration and appended behind the login record, so the client reads
// its own player before these pushes.
std::vector<uint8_t> GameServer::SessionPushes(const Connection& connection) const {
    std::vector<uint8_t> out;
    // The quest text the quest screens ask for, pushed ahead.
    Rpg::Network::Data::TextData text;
    text.textId = "quest_1_name";
    const auto it = texts_.find(text.textId);
    // Unlike a text request, which would send the id itself, a missing text falls back to fixed
    // words here.
    text.text = it == texts_.end() ? "Find the bone" : it->second;
    Append(out, Frame(Code(RPGResponseCode::RESPONSE_CODE_TEXT), RecordBody(text)));
    // One more potion in the first consumable slot.
    Append(out, ListFrame(Code(RPGResponseCode::RESPONSE_CODE_INVENTORY_UPDATE_ITEM),
                          std::vector{Biscuits(connection.player.id, 6)}));
    // A second quest starts (and is bookmarked by the client while it has fewer than two).
    Rpg::Network::Data::QuestDetailData quest;
    quest.questId = 2;
    quest.status = Rpg::Network::Data::QuestDetailStatus::STATUS_STARTED;
    Append(out, Frame(Code(RPGResponseCode::RESPONSE_CODE_QUEST_START), RecordBody(quest)));
    return out;
}

}  // namespace Zelk::Peer
