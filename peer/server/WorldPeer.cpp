/*
 * Simulates two connected maps, a field and a town, for each connection and answers with
 * ready-made frames. A Walker per connection holds position, velocity, rounds and the optional
 * field and social simulations. No thread moves the walkers: Advance works out the position from
 * the time since the last call, so handlers call it before they change a velocity or use a
 * position. Due is to be polled and emits what time alone brings about, such as portal passages,
 * stops, reloads and equipment changes. Public calls that reach a walker take mutex_, while the
 * helpers that are handed a Walker expect it to be held.
 */
#include "peer/server/WorldPeer.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/metadata/MapTheme.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/ActionData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/QuestMarkerData.hpp"
#include "network/records/rpg/SkillUseData.hpp"
#include "network/records/rpg/StopData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/SamplePlayers.hpp"

namespace Zelk::Peer {

namespace {

using Zelk::Network::ByteConverter;
using Zelk::Network::Data::ZelkItemData;
using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Network::Data::ZelkUserRoomMemberData;
using Zelk::Network::MetaData::MapTheme;

constexpr double kUnitsPerStep = 3000;  // server units a second for each speed step
constexpr auto kEquipmentEvery = std::chrono::seconds(15);

// The equipment item types of the sample tables.
enum SampleItem { kGun = 1101, kSword = 1102, kDrill = 1103, kBodyA = 1201, kBodyB = 1202, kArmA = 1301, kArmB = 1302,
                  kLegs = 1401, kTrack = 1402, kAddon = 1501 };
constexpr int32_t kMetalCopper = 13;
constexpr int32_t kMetalSteel = 14;

template <class T>
std::vector<uint8_t> Body(const T& record) {
    return ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true);
}

// Amount, grade and level are all 1; the materials and the rounds are added by Equipment where an
// outfit needs them.
ZelkItemData Equip(int64_t id, int32_t slot, int32_t type, int32_t userId) {
    ZelkItemData item;
    item.itemId = id;
    item.slotId = slot;
    item.userId = userId;
    item.itemTypeId = type;
    item.amount = 1;
    item.grade = 1;
    item.level = 1;
    return item;
}

}  // namespace

// Outfit 0: a gun, legs, the steel body; outfit 1: a sword page and a drill page, a track,
// the red body tinted copper.
Zelk::Network::OrderedMap<int32_t, ZelkItemData> WorldPeer::Equipment(int outfit, int32_t userId) {
    Zelk::Network::OrderedMap<int32_t, ZelkItemData> eq;
    // Each user gets a block of 100 item ids, and a slot keeps its id in both outfits: for user 7,
    // slot 30000 is item 701 whether it holds the gun or the sword. The widening comes before the
    // multiplication so that large user ids do not overflow 32 bits.
    const int64_t base = static_cast<int64_t>(userId) * 100;
    // Only the parity of the outfit number counts, so a number that keeps growing alternates
    // between the two sets.
    if (outfit % 2 == 0) {
        eq.insert(30000, Equip(base + 1, 30000, kGun, userId));
        eq.insert(30003, Equip(base + 2, 30003, kBodyA, userId));
        eq.insert(30004, Equip(base + 3, 30004, kArmA, userId));
        eq.insert(30005, Equip(base + 4, 30005, kLegs, userId));
        eq.at(30003).materials.insert(kMetalSteel, 8);
        eq.at(30000).mp = eq.at(30000).maxMp = WorldPeer::kGunRounds;
    } else {
        eq.insert(30000, Equip(base + 1, 30000, kSword, userId));
        eq.insert(30001, Equip(base + 5, 30001, kDrill, userId));
        eq.insert(30003, Equip(base + 2, 30003, kBodyB, userId));
        eq.insert(30004, Equip(base + 3, 30004, kArmB, userId));
        eq.insert(30005, Equip(base + 4, 30005, kTrack, userId));
        eq.insert(30006, Equip(base + 6, 30006, kAddon, userId));
        eq.at(30003).materials.insert(kMetalCopper, 25);
    }
    return eq;
}

namespace {

// Builds a room member who stands still: the move record gets a position but no velocity. Map y
// goes into baseZ, as in the move and stop pushes.
ZelkUserRoomMemberData Member(int32_t index, int32_t id, const std::string& name, int32_t x, int32_t y, int outfit) {
    ZelkUserRoomMemberData m;
    m.id = id;
    m.gameIndex = index;
    m.name = name;
    m.hp = m.maxHp = 100;
    m.level = 1;
    m.itemEquipments = WorldPeer::Equipment(outfit, id);
    m.move = std::make_shared<Rpg::Network::Data::MoveData>();
    m.move->playerIndex = index;
    m.move->baseX = x;
    m.move->baseZ = y;
    return m;
}

}  // namespace

// The player wears outfit 0, the same one Room puts into the member list. AmmoPush takes the gun's
// id from here, so the two must agree or the rounds would be reported for an item the client was
// not given.
Zelk::Network::OrderedMap<int32_t, ZelkItemData> WorldPeer::PlayerEquipment(int32_t playerId) { return Equipment(0, playerId); }

double WorldPeer::AimRadians(int32_t step) {
    // The client counts 33 steps a turn clockwise from +x, step 8 at +x.
    const double clockwise = (static_cast<double>(((step - 8) % 33 + 33) % 33) + 0.5) * 360.0 / 33.0;
    return -clockwise * 3.14159265358979 / 180.0;
}

// Appends the rows of the second JSON array to the first and returns the text. Parsing is set not
// to throw, so bad input yields a value that is not an array: a bad first text counts as an empty
// array, and a bad second one adds nothing. For example, [1] and [2] give [1,2]. Duplicate rows
// are kept.
std::string WorldPeer::WithEquipment(const std::string& itemTypes, const std::string& equipment) {
    auto table = nlohmann::json::parse(itemTypes, nullptr, false);
    const auto extra = nlohmann::json::parse(equipment, nullptr, false);
    if (!table.is_array()) table = nlohmann::json::array();
    if (extra.is_array()) {
        for (const auto& row : extra) table.push_back(row);
    }
    return table.dump();
}

// The order is start x, start y, end x, end y, which Room and Due index directly. Any map id other
// than the field's gets the town's area.
std::vector<int32_t> WorldPeer::PortalArea(int32_t mapId) {
    // The field's portal at its right edge on the centre line; the town's at its left edge.
    if (mapId == kFieldMap) return {960000, 280000, 1000000, 320000};
    return {0, 180000, 40000, 220000};
}

ZelkRoomDetailData WorldPeer::Room(int32_t mapId, int32_t playerId, const std::string& nickname, int32_t x, int32_t y,
                                   int channel) {
    ZelkRoomDetailData room;
    room.roomId = mapId;
    room.masterGameIndex = kMyIndex;
    room.myIndex = kMyIndex;
    room.maxUser = 50;
    room.mapId = mapId;
    const bool field = mapId == kFieldMap;
    room.roomName = room.mapName = room.textureResource = field ? "Bone Forest" : "Bonetown";
    room.mapTheme = static_cast<int32_t>(field ? MapTheme::FOREST : MapTheme::FOREST_TOWN);
    room.themeLevel = 1;
    // Sizes are in server units, 10000 to a map unit, so the field is 1000000 by 600000. Advance
    // repeats these sizes for its edges; change both together, or players will stop short of the
    // drawn edge or walk past it.
    room.width = (field ? 100 : 60) * 10000;
    room.height = (field ? 60 : 40) * 10000;
    Zelk::Network::Data::ZelkClientPortalData portal;
    portal.portalLevel = 1;
    const auto area = PortalArea(mapId);
    portal.area = std::make_shared<Rpg::Network::Data::AreaData>();
    portal.area->startX = area[0];
    portal.area->startY = area[1];
    portal.area->endX = area[2];
    portal.area->endY = area[3];
    portal.targetMapTheme = static_cast<int32_t>(field ? MapTheme::FOREST_TOWN : MapTheme::FOREST);
    room.portals.push_back(portal);
    room.userList.push_back(Member(kMyIndex, playerId, nickname, x, y, 0));
    // The channel selects which sample player shares the room. Due makes the same choice when it
    // sends equipment changes, so both concern the same player.
    const auto& remote = SampleInRoom(channel);
    room.userList.push_back(Member(kRemoteIndex, remote.id, remote.nickname, field ? 400000 : 300000, 250000, remote.outfit));
    return room;
}

// Moves the walker along its velocity up to the given time and stores that time, so no interval is
// counted twice. It only marks an arrival in w.arrived; clearing the velocity and telling the
// client is left to Due.
void WorldPeer::Advance(Walker& w, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - w.since).count();
    const double width = w.mapId == kFieldMap ? 1000000 : 600000;
    const double height = w.mapId == kFieldMap ? 600000 : 400000;
    double nx = w.x + w.vx * seconds;
    double ny = w.y + w.vy * seconds;
    // Compares the directions to the target before and after the step; a product of zero or less
    // means the target was reached or passed. From x 0 to target 100, a step ending at 150 gives
    // (100 - 150) * (100 - 0) = -5000, so the walker is put exactly on 100.
    if (w.heading && (w.tx - nx) * (w.tx - w.x) + (w.ty - ny) * (w.ty - w.y) <= 0) {  // passed its point
        nx = w.tx;
        ny = w.ty;
        w.arrived = true;
    }
    // The edges hold the player one unit inside the map.
    w.x = std::clamp(nx, 10000.0, width - 10000.0);
    w.y = std::clamp(ny, 10000.0, height - 10000.0);
    // Being held at an edge ends a walk, even if only one axis was cut, so a diagonal walk does
    // not slide along the edge. This also ends a move to a point outside the map, which could not
    // be reached otherwise. A standing player is not marked.
    if (w.x != nx || w.y != ny) w.arrived = w.vx != 0 || w.vy != 0;
    w.since = now;
}

std::vector<uint8_t> WorldPeer::EnterFrame(Walker& w) {
    w.entered = true;
    auto room = Room(w.mapId, w.playerId, w.nickname, static_cast<int32_t>(w.x), static_cast<int32_t>(w.y), w.channel);
    if (w.mapId == kFieldMap && fieldLife_) {
        // Created on the first visit to the field and kept in the walker, so the same population
        // is still there after a trip to town. The seed depends on the player id alone.
        if (!w.life) w.life = std::make_shared<FieldPopulation>(static_cast<uint32_t>(w.playerId) + 1);
        // Restarting the clock here keeps the time spent in town from being simulated as one large
        // step on return.
        w.lifeSince = Clock::now();
        // The population has to be added before the room is serialized below, or the client would
        // not receive it with the room.
        w.life->Fill(room);
        w.life->SetPlayer(kMyIndex, w.x, w.y);
    }
    auto out = AnswerFrame(static_cast<int32_t>(QuorloResponseCode::RESPONSE_CODE_COMMON_ROOMENTER_SUCCESS), 0, Body(room));
    if (fieldLife_) {
        if (!w.social) w.social = std::make_shared<RoomSocial>(w.playerId, w.nickname);
        w.socialSince = Clock::now();
    }
    if (w.mapId == kFieldMap && fieldLife_) {
        // The NPC has a quest to start.
        Rpg::Network::Data::QuestMarkerData marker;
        marker.gameIndex = FieldPopulation::kNpcIndex;
        marker.status = Rpg::Network::Data::QuestMarkerStatus::STATUS_START;
        const auto frame = AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_UPDATE_QUEST_MARKER), 1, Body(marker));
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

std::vector<uint8_t> WorldPeer::Enter(const std::string& connection, int32_t playerId, const std::string& nickname,
                                      int channel) {
    std::lock_guard lock(mutex_);
    Walker& w = walkers_[connection];
    // Only the first entry sets the starting point. Entering again on the same connection keeps
    // the map and the position, brought up to now by Advance, and then halts the player.
    if (!w.entered) {
        w.x = 300000;
        w.y = 300000;
        w.since = w.lastEquipment = Clock::now();
    }
    w.playerId = playerId;
    w.nickname = nickname;
    w.channel = channel;
    Advance(w, Clock::now());
    w.vx = w.vy = 0;
    return EnterFrame(w);
}

std::vector<uint8_t> WorldPeer::Move(const std::string& connection, int32_t sector, int32_t step) {
    std::lock_guard lock(mutex_);
    Walker& w = walkers_[connection];
    // The time up to now belongs to the old velocity, so it is settled before the new one is set.
    Advance(w, Clock::now());
    // Sector 0 points up, the sectors turning clockwise by 11.25 degrees.
    const double angle = static_cast<double>(std::clamp(sector, 0, 31)) * 11.25 * 3.14159265358979 / 180.0;
    const double speed = std::clamp(step, 0, 15) * kUnitsPerStep;
    // Sine goes to x and cosine to y because the angle is measured clockwise from up. Sector 8 is
    // 90 degrees, so at step 5 the velocity is 15000 units a second along +x and practically 0
    // along y.
    w.vx = std::sin(angle) * speed;
    w.vy = std::cos(angle) * speed;
    // A walk by sector has no end point; a target left from an earlier MoveTo would otherwise halt
    // it.
    w.heading = false;
    return MovePush(w);
}

std::vector<uint8_t> WorldPeer::MoveTo(const std::string& connection, int32_t x, int32_t y, int32_t step) {
    std::lock_guard lock(mutex_);
    Walker& w = walkers_[connection];
    Advance(w, Clock::now());
    const double dx = x - w.x, dy = y - w.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    const double speed = std::clamp(step, 0, 15) * kUnitsPerStep;
    w.heading = false;
    // Also guards the divisions below against a zero distance. A target closer than one server
    // unit, or a step of 0 or less, is answered as a stop.
    if (distance < 1 || speed <= 0) {
        w.vx = w.vy = 0;
        return StopPush(w);
    }
    // Scales the direction to the wanted speed. From (300000, 300000) to (330000, 340000) at step
    // 10, the distance is 50000 and the speed 30000, so the velocity is (18000, 24000) and the
    // walk takes about 1.7 seconds.
    w.vx = dx / distance * speed;
    w.vy = dy / distance * speed;
    w.heading = true;
    // Clears a mark that the Advance above may have set for the previous walk; Due would otherwise
    // stop the new one at its next call.
    w.arrived = false;
    w.tx = x;
    w.ty = y;
    return MovePush(w);
}

// Sends the position together with the velocity in units a second, both cut to whole numbers.
std::vector<uint8_t> WorldPeer::MovePush(const Walker& w) const {
    Rpg::Network::Data::MoveData move;
    move.playerIndex = kMyIndex;
    move.baseX = static_cast<int32_t>(w.x);
    move.baseZ = static_cast<int32_t>(w.y);
    move.moveX = static_cast<int32_t>(w.vx);
    move.moveZ = static_cast<int32_t>(w.vy);
    return AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_MOVE), 1, Body(move));
}

std::vector<uint8_t> WorldPeer::StopPush(const Walker& w) const {
    Rpg::Network::Data::StopData stop;
    stop.playerIndex = kMyIndex;
    stop.baseX = static_cast<int32_t>(w.x);
    stop.baseZ = static_cast<int32_t>(w.y);
    return AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_STOP), 1, Body(stop));
}

std::vector<uint8_t> WorldPeer::Stop(const std::string& connection) {
    std::lock_guard lock(mutex_);
    Walker& w = walkers_[connection];
    Advance(w, Clock::now());
    w.vx = w.vy = 0;
    w.heading = false;
    return StopPush(w);
}

// Returns the frames that have come due, joined in the order of the steps below, or nothing for a
// connection that has not entered. The walker is advanced first because the portal and arrival
// tests depend on its current position.
std::vector<uint8_t> WorldPeer::Due(const std::string& connection, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.entered) return {};
    Walker& w = it->second;
    std::vector<uint8_t> out;
    Advance(w, now);
    if (w.life && w.mapId == kFieldMap) {
        w.life->SetPlayer(kMyIndex, w.x, w.y);
        // The population steps before the portal test, so its last field frames precede the frame
        // that enters the town.
        const auto frame = w.life->Step(std::chrono::duration<double>(now - w.lifeSince).count());
        w.lifeSince = now;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    const auto area = PortalArea(w.mapId);
    if (w.x >= area[0] && w.x <= area[2] && w.y >= area[1] && w.y <= area[3]) {
        // Through the portal: out beside the other map's portal, standing.
        const bool toTown = w.mapId == kFieldMap;
        w.mapId = toTown ? kTownMap : kFieldMap;
        // The exit points lie outside the portal areas: the town's ends at x 40000 and the player
        // appears at 70000, the field's begins at 960000 and the player appears at 900000. Inside
        // the area, the next call would send the player straight back.
        w.x = toTown ? 70000 : 900000;
        w.y = toTown ? 200000 : 300000;
        w.vx = w.vy = 0;
        // Clears an arrival noted on the old map, so the test below sends no stop after the room
        // change.
        w.arrived = w.heading = false;
        const auto frame = EnterFrame(w);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    if (w.arrived) {  // at its move-to point or the map's edge
        w.arrived = w.heading = false;
        w.vx = w.vy = 0;
        const auto frame = StopPush(w);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    if (w.social) {
        const auto frame = w.social->Step(std::chrono::duration<double>(now - w.socialSince).count(), w.mapId);
        w.socialSince = now;
        out.insert(out.end(), frame.begin(), frame.end());
    }
    if (w.reloadAt && now >= *w.reloadAt) {
        // Cleared so that one empty magazine gives one refill; the next time is set when WeaponUse
        // fires the last round.
        w.reloadAt.reset();
        w.rounds = kGunRounds;
        const auto frame = AmmoPush(w);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    if (now - w.lastEquipment >= kEquipmentEvery) {
        // Set to now rather than moved on by 15 seconds, so a long gap between calls leads to one
        // change and not to a burst of missed ones.
        w.lastEquipment = now;
        ++w.outfit;
        ZelkUserRoomMemberData update;
        update.id = SampleInRoom(w.channel).id;
        update.gameIndex = kRemoteIndex;
        update.itemEquipments = Equipment(w.outfit + 1, update.id);
        // Weapon index 1 goes with the outfit that has a second weapon. When the counter reaches
        // 1, Equipment(2) gives the gun and index 0; at 2, Equipment(3) gives the sword and drill
        // and index 1.
        update.equipWeaponIndex = w.outfit % 2 == 0 ? 1 : 0;
        const auto frame = AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_UPDATE_EQUIPMENT), 0, Body(update));
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

std::vector<uint8_t> WorldPeer::AmmoPush(const Walker& w) const {
    // A list of two values: the gun's item id, its rounds.
    const auto gun = PlayerEquipment(w.playerId).at(30000);
    Quorlo::Network::Data::Int64ResponseData id, rounds;
    id.value = gun.itemId;
    rounds.value = w.rounds;
    auto body = Body(id);
    const auto second = Body(rounds);
    body.insert(body.end(), second.begin(), second.end());
    return AnswerFrame(static_cast<int32_t>(ZelkResponseCode::RESPONSE_CODE_UPDATE_ITEM_MP), 2, body);
}

// Only stores the angle and sends nothing; WeaponUse reads it for the next shot.
void WorldPeer::Aim(const std::string& connection, int32_t step) {
    std::lock_guard lock(mutex_);
    walkers_[connection].aim = AimRadians(step);
}

// Fires one round from the position the player has reached by now. On the field with a population,
// the shot's result comes from FieldPopulation; elsewhere a plain action frame shows it. The skill
// and ammunition frames follow in both cases.
std::vector<uint8_t> WorldPeer::WeaponUse(const std::string& connection) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.entered) return {};
    Walker& w = it->second;
    const auto now = Clock::now();
    Advance(w, now);
    std::vector<uint8_t> out;
    auto append = [&out](const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); };
    if (w.rounds > 0) {
        if (w.life && w.mapId == kFieldMap) {
            w.life->SetPlayer(kMyIndex, w.x, w.y);
            // The count is taken before the shot and compared afterwards, so the log gets a line
            // only for a shot that killed. The log callback runs while mutex_ is held.
            const int32_t kills = w.life->Kills();
            append(w.life->WeaponUse(w.aim, kWeaponReach));
            if (w.life->Kills() > kills && eventLog_) {
                eventLog_(w.nickname + " killed a monster (" + std::to_string(w.life->Kills()) + " so far)");
            }
        } else {
            Rpg::Network::Data::ActionData action;
            action.gameIndex = kMyIndex;
            action.actionTypeId = FieldPopulation::kShotAction;
            action.actionSpeed = 1;
            append(AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_ACTION), 0, Body(action)));
        }
        --w.rounds;
        // Set only by the shot that empties the gun. Further attempts during the reload skip this
        // block, so they do not push the refill back.
        if (w.rounds == 0) w.reloadAt = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kReloadSeconds));
        Rpg::Network::Data::SkillUseData skill;
        skill.gameIndex = kMyIndex;
        skill.skillTypeId = 1;
        append(AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_SKILL_USE), 0, Body(skill)));
        append(AmmoPush(w));
    }
    // Sent even when no round was left and nothing was fired, so every use by an entered player
    // gets this answer.
    Quorlo::Network::Data::IntResponseData available;
    available.value = 1;
    append(AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_SKILL_AVAILABLE), 0, Body(available)));
    return out;
}

std::vector<uint8_t> WorldPeer::Chat(const std::string& connection, const std::string& text) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.entered) return {};
    if (it->second.social) return it->second.social->Chat(text);
    // Without a stored social state, a temporary one answers this single message and is then
    // discarded, so nothing carries over to the next chat.
    return RoomSocial(it->second.playerId, it->second.nickname).Chat(text);
}

// The social state appears on entering a room and only if fieldLife_ is set. Without it, accepting
// and asking for party info return a failure frame, while rejecting and leaving return no bytes at
// all.
std::vector<uint8_t> WorldPeer::AcceptParty(const std::string& connection, int32_t partyId) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.social) {
        return AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_FAIL), 0, {});
    }
    return it->second.social->Accept(partyId);
}

std::vector<uint8_t> WorldPeer::RejectParty(const std::string& connection, int32_t partyId) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.social) return {};
    return it->second.social->Reject(partyId);
}

std::vector<uint8_t> WorldPeer::PartyInfo(const std::string& connection, int32_t partyId) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.social) {
        return AnswerFrame(static_cast<int32_t>(RPGResponseCode::RESPONSE_CODE_PARTY_INFO_FAIL), 0, {});
    }
    return it->second.social->PartyInfo(partyId);
}

std::vector<uint8_t> WorldPeer::LeaveParty(const std::string& connection, int32_t partyId) {
    std::lock_guard lock(mutex_);
    auto it = walkers_.find(connection);
    if (it == walkers_.end() || !it->second.social) return {};
    return it->second.social->Leave(partyId);
}

}  // namespace Zelk::Peer
