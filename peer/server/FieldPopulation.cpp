/*
 * Simulates the members of one field and reports each change as answer frames, joined in one byte
 * vector in the order they happened. movers_ holds the players and monsters other than the
 * client's own player; Step advances them by the elapsed time, and WeaponUse changes them between
 * steps. A killed monster stays in the list, marked dead, until an entry in due_ lets RunDue
 * remove it. One seeded generator feeds the random choices, so the same seed and calls give the
 * same course. Nothing here locks, so calls that change the state must not overlap.
 */
#include "peer/server/FieldPopulation.hpp"

#include "peer/server/InteractionPeer.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/ActionData.hpp"
#include "network/records/rpg/AttackedData.hpp"
#include "network/records/rpg/DamageData.hpp"
#include "network/records/rpg/ItemRoomMemberData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/StopData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "peer/PeerWriter.hpp"

namespace Zelk::Peer {

namespace {

namespace D = Rpg::Network::Data;
using Zelk::Network::ByteConverter;

constexpr double kHalfBox = 5000;  // members keep half a world unit from the edge
constexpr double kPi = 3.14159265358979323846;

template <class T>
std::vector<uint8_t> Body(const T& record) {
    return ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true);
}

template <class E>
int32_t Code(E e) {
    return static_cast<int32_t>(e);
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

// The record holds whole units with the fraction cut off, so a speed part of 588.1 is sent as 588.
// The mover keeps the exact value, so these cuts don't add up.
std::shared_ptr<D::MoveData> MoveOf(const FieldPopulation::Mover& m) {
    auto move = std::make_shared<D::MoveData>();
    move->playerIndex = m.gameIndex;
    move->baseX = static_cast<int32_t>(m.x);
    move->baseZ = static_cast<int32_t>(m.z);
    move->moveX = static_cast<int32_t>(m.vx);
    move->moveZ = static_cast<int32_t>(m.vz);
    return move;
}

Zelk::Network::Data::ZelkUserRoomMemberData UserOf(const FieldPopulation::Mover& m, int32_t id) {
    Zelk::Network::Data::ZelkUserRoomMemberData user;
    user.id = id;
    user.gameIndex = m.gameIndex;
    user.name = m.name;
    user.hp = user.maxHp = 100;
    user.level = 1;
    user.move = MoveOf(m);
    user.size = 1;
    return user;
}

D::MonsterRoomMemberData MonsterOf(const FieldPopulation::Mover& m) {
    D::MonsterRoomMemberData monster;
    monster.id = m.gameIndex;
    monster.gameIndex = m.gameIndex;
    monster.monsterId = m.gameIndex;
    monster.monsterTypeId = m.typeId;
    monster.hp = m.hp;
    monster.maxHp = FieldPopulation::kMonsterHp;
    monster.level = 1;
    monster.move = MoveOf(m);
    monster.size = 1;
    return monster;
}

std::vector<uint8_t> HpPush(int32_t gameIndex, int32_t hp) {
    D::UpdateAttributeData update;
    update.gameIndex = gameIndex;
    update.attributeCode = Zelk::Network::Data::ZelkUserAttribute::HP;
    update.attributeValue = hp;
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE), 1, Body(update));
}

std::vector<uint8_t> IntPush(int32_t code, int32_t value) {
    Quorlo::Network::Data::IntResponseData record;
    record.value = value;
    return AnswerFrame(code, 0, Body(record));
}

}  // namespace

FieldPopulation::FieldPopulation(uint32_t seed) : random_(seed) {
    auto add = [&](int32_t index, double x, double z, std::string who, bool monster, int32_t type) {
        Mover m;
        m.gameIndex = index;
        m.x = x;
        m.z = z;
        m.name = std::move(who);
        m.monster = monster;
        m.typeId = type;
        // Spreads the first decisions over 1 to 3 seconds: index 10 gives 2, 11 gives 3 and 12
        // gives 1.
        m.nextTurn = monster ? 1 + index % 3 : 0;
        movers_.push_back(m);
    };
    add(3, 560000, 270000, "Cid", false, 0);
    add(10, 200000, 150000, "", true, 1);
    add(11, 800000, 150000, "", true, 2);
    add(12, 200000, 450000, "", true, 1);
    add(13, 800000, 450000, "", true, 2);
    add(kSleeperIndex, 360000, 300000, "", true, 1);
    // Marks the member added last, so the sleeper's line must stay the final add.
    movers_.back().sleeps = true;
}

FieldPopulation::Mover* FieldPopulation::Find(int32_t gameIndex) {
    for (auto& m : movers_) {
        if (m.gameIndex == gameIndex) return &m;
    }
    return nullptr;
}

// Writes the current state, so a monster killed but not yet removed is listed with hp 0. Dropped
// items are pushed but not stored, so the record holds just the one fixed item.
void FieldPopulation::Fill(Zelk::Network::Data::ZelkRoomDetailData& room) const {
    for (const auto& m : movers_) {
        if (m.monster) {
            room.monsterList.push_back(MonsterOf(m));
        } else {
            // EnterPush uses the same sum, so a player has one id in the room record and in the
            // push: 9003 for index 3.
            room.userList.push_back(UserOf(m, 9000 + m.gameIndex));
        }
    }
    D::ObjectRoomMemberData npc;
    npc.gameIndex = kNpcIndex;
    npc.objectTypeId = 1;
    npc.x = 440000;  // in view of a player who has just entered at (30, 30)
    npc.z = 350000;
    room.objectList.push_back(npc);
    for (const auto& other : InteractionPeer::Npcs()) room.objectList.push_back(other);
    D::ItemRoomMemberData item;
    item.gameIndex = 20;
    item.monsterGameIndex = -1;
    item.itemTypeId = 101;
    item.amount = 1;
    item.x = 480000;
    item.z = 260000;
    room.itemList.push_back(item);
}

std::vector<uint8_t> FieldPopulation::MovePush(const Mover& m) const {
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_MOVE), 1, Body(*MoveOf(m)));
}

std::vector<uint8_t> FieldPopulation::StopPush(const Mover& m) const {
    D::StopData stop;
    stop.playerIndex = m.gameIndex;
    stop.baseX = static_cast<int32_t>(m.x);
    stop.baseZ = static_cast<int32_t>(m.z);
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_STOP), 1, Body(stop));
}

std::vector<uint8_t> FieldPopulation::EnterPush(const Mover& m) const {
    if (m.monster) return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ENTER_MONSTER), 0, Body(MonsterOf(m)));
    return AnswerFrame(Code(QuorloResponseCode::RESPONSE_CODE_ENTER_USER), 0, Body(UserOf(m, 9000 + m.gameIndex)));
}

std::vector<uint8_t> FieldPopulation::LeavePush(int32_t gameIndex) const {
    Quorlo::Network::Data::IntResponseData leave;
    leave.value = gameIndex;
    return AnswerFrame(Code(QuorloResponseCode::RESPONSE_CODE_LEAVE_PLAYER), 0, Body(leave));
}

// One draw in four means stop. A monster already at rest then sends nothing, since nothing has
// changed.
void FieldPopulation::Wander(Mover& m, std::vector<uint8_t>& out) {
    m.nextTurn = std::uniform_real_distribution<double>(2, 4)(random_);
    if (std::uniform_int_distribution<int>(0, 3)(random_) == 0) {
        if (m.vx == 0 && m.vz == 0) return;
        m.vx = m.vz = 0;
        Append(out, StopPush(m));
        return;
    }
    // Heads for the middle of one of 32 sectors of 11.25 degrees: sector 0 is 5.625 degrees,
    // sector 8 is 95.625. Sine goes to x and cosine to z, so the angle starts at +z and turns
    // toward +x, unlike the weapon's aim, which starts at +x. Speeds are 6000 to 15000 units a
    // second.
    const double angle = (std::uniform_int_distribution<int32_t>(0, 31)(random_) + 0.5) * 11.25 * kPi / 180;
    const double speed = std::uniform_int_distribution<int32_t>(2, 5)(random_) * kUnitsPerStep;
    m.vx = std::sin(angle) * speed;
    m.vz = std::cos(angle) * speed;
    Append(out, MovePush(m));
}

// The new monster has the default full hp, stands still for 2 seconds and appears at least 100000
// units from each edge. Even indexes give type 1, odd ones type 2.
FieldPopulation::Mover FieldPopulation::NewMonster() {
    Mover m;
    m.gameIndex = nextMonster_++;
    m.monster = true;
    m.typeId = 1 + m.gameIndex % 2;
    m.x = std::uniform_real_distribution<double>(100000, kWidth - 100000)(random_);
    m.z = std::uniform_real_distribution<double>(100000, kHeight - 100000)(random_);
    m.nextTurn = 2;
    return m;
}

// Members enter and leave only after the loop over movers_, because growing or shrinking the
// vector inside it would invalidate the reference in use.
std::vector<uint8_t> FieldPopulation::Step(double seconds) {
    std::vector<uint8_t> out;
    for (auto& m : movers_) {
        if (m.dead) continue;
        if (m.monster && !m.sleeps) {
            m.nextTurn -= seconds;
            if (m.nextTurn <= 0) Wander(m, out);
        }
        if (m.vx == 0 && m.vz == 0) continue;
        double nx = m.x + m.vx * seconds;
        double nz = m.z + m.vz * seconds;
        bool stop = false;
        // Keeps x within 5000 to 995000 and z within 5000 to 595000. From x 994000 at 15000 units
        // a second, a step of 0.1 s leads to 995500; the member is put at 995000 and halted, and
        // the stop push carries that corrected place.
        const double cx = std::clamp(nx, kHalfBox, kWidth - kHalfBox);
        const double cz = std::clamp(nz, kHalfBox, kHeight - kHalfBox);
        if (cx != nx || cz != nz) stop = true;
        m.x = cx;
        m.z = cz;
        if (stop) {
            m.vx = m.vz = 0;
            Append(out, StopPush(m));
        }
    }
    untilEvent_ -= seconds;
    if (untilEvent_ <= 0) {
        // Set anew rather than increased, so a long step causes one event at most and the
        // overshoot is dropped.
        untilEvent_ = 7;
        switch (event_++ % 4) {
            case 0: {  // the oldest monster leaves
                // New monsters are added at the back, so the first living one is the oldest. A
                // dead one is skipped because RunDue already has its leave to send.
                auto it = std::find_if(movers_.begin(), movers_.end(), [](const Mover& m) { return m.monster && !m.dead; });
                if (it != movers_.end()) {
                    Append(out, LeavePush(it->gameIndex));
                    movers_.erase(it);
                }
                break;
            }
            case 1:
                movers_.push_back(NewMonster());
                Append(out, EnterPush(movers_.back()));
                break;
            case 2: {
                Mover dee;
                dee.gameIndex = 4;
                dee.name = "Dee";
                dee.x = 300000;
                dee.z = 300000;
                movers_.push_back(dee);
                Append(out, EnterPush(dee));
                break;
            }
            default:
                if (Find(4) != nullptr) {
                    std::erase_if(movers_, [](const Mover& m) { return m.gameIndex == 4; });
                    Append(out, LeavePush(4));
                }
                break;
        }
    }
    RunDue(seconds, out);
    if (player_ != 0) {
        untilBite_ -= seconds;
        if (untilBite_ <= 0) {
            untilBite_ = kBiteEvery;
            Bite(out);
        }
        untilHeal_ -= seconds;
        if (untilHeal_ <= 0) {
            untilHeal_ = kHealEvery;
            Heal(out);
        }
    }
    return out;
}

void FieldPopulation::SetPlayer(int32_t gameIndex, double x, double z) {
    player_ = gameIndex;
    playerX_ = x;
    playerZ_ = z;
}

// Sends the change first and the resulting hp second. The hp is the total, not a difference, and
// Heal passes a negative damage.
void FieldPopulation::Hurt(int32_t gameIndex, int32_t damage, bool critical, int32_t hp, std::vector<uint8_t>& out) const {
    D::DamageData record;
    record.gameIndex = gameIndex;
    record.damage = damage;
    record.isCritical = critical;
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_DAMAGE), 0, Body(record)));
    Append(out, HpPush(gameIndex, hp));
}

std::vector<uint8_t> FieldPopulation::WeaponUse(std::optional<double> aimRadians, double reach) {
    std::vector<uint8_t> out;
    D::ActionData action;
    action.gameIndex = player_;
    action.actionTypeId = kShotAction;
    action.actionSpeed = 1;
    if (aimRadians) action.degree = static_cast<int32_t>(std::lround(*aimRadians * 180 / kPi));
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ACTION), 0, Body(action)));
    if (player_ == 0) return out;

    Mover* target = nullptr;
    // Starts at the reach and shrinks to the nearest candidate so far, so one comparison does both
    // tests. Of two at the same distance, the later in the list wins.
    double best = reach;
    for (auto& m : movers_) {
        if (!m.monster || m.dead) continue;
        const double dx = m.x - playerX_, dz = m.z - playerZ_;
        const double distance = std::sqrt(dx * dx + dz * dz);
        if (distance > best) continue;
        // Within one server unit the direction means next to nothing, so the aim is not tested.
        if (aimRadians && distance > 1) {
            // Brings the difference into -180 to 180 degrees. A target at 10 degrees with an aim
            // of 350 differs by -340, which becomes 20 and passes the 60-degree limit.
            const double off = std::remainder(std::atan2(dz, dx) - *aimRadians, 2 * kPi);
            if (std::abs(off) > kPi / 3) continue;
        }
        best = distance;
        target = &m;
    }
    if (target == nullptr) return out;

    // Only uses that found a target are counted, from 0: numbers 7 and 15 miss, 4 and 9 are
    // critical. Number 39 fits both patterns and misses. Critical is just a mark on the record and
    // doesn't raise the damage.
    const int32_t shot = shots_++;
    const int32_t rolled = std::uniform_int_distribution<int32_t>(5, 30)(random_);
    const bool miss = shot % 8 == 7;
    const int32_t damage = miss ? 0 : rolled;
    const bool critical = !miss && shot % 5 == 4;
    D::AttackedData attacked;
    attacked.attackGameIndex = player_;
    attacked.attackTypeId = kAttackType;
    attacked.attackedGameIndex = target->gameIndex;
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ATTACKED), 0, Body(attacked)));
    // Hp stops at 0, while the damage record keeps the full roll: 5 hp and a roll of 30 send
    // damage 30 and hp 0.
    target->hp = std::max(0, target->hp - damage);
    Hurt(target->gameIndex, damage, critical, target->hp, out);
    if (target->hp > 0) return out;

    // Dead: it stops where it is, drops an item there, leaves a second later, and another
    // monster comes five seconds later.
    target->dead = true;
    ++kills_;
    target->vx = target->vz = 0;
    Append(out, IntPush(Code(RPGResponseCode::RESPONSE_CODE_PLAYERDIE), target->gameIndex));
    D::ItemRoomMemberData item;
    item.id = item.gameIndex = nextItem_++;
    item.monsterGameIndex = target->gameIndex;
    item.itemTypeId = kDropItemType;
    item.amount = 1;
    item.x = static_cast<int32_t>(target->x);
    item.z = static_cast<int32_t>(target->z);
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ENTER_ITEM), 0, Body(item)));
    accExp_ += kExpPerKill;
    // Carries the running total: 10 after the first kill, 20 after the second.
    Append(out, IntPush(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ACCEXP), accExp_));
    due_.push_back({1, target->gameIndex});
    due_.push_back({5, 0});
    return out;
}

void FieldPopulation::RunDue(double seconds, std::vector<uint8_t>& out) {
    std::vector<Due> now;
    for (auto& d : due_) d.in -= seconds;
    std::erase_if(due_, [&](const Due& d) {
        if (d.in > 0) return false;
        now.push_back(d);
        return true;
    });
    for (const auto& d : now) {
        if (d.gameIndex != 0) {
            // The monster may be gone already; then no second leave is sent.
            if (Find(d.gameIndex) == nullptr) continue;
            std::erase_if(movers_, [&](const Mover& m) { return m.gameIndex == d.gameIndex; });
            Append(out, LeavePush(d.gameIndex));
        } else {
            movers_.push_back(NewMonster());
            Append(out, EnterPush(movers_.back()));
        }
    }
}

// Picks the first living monster in the list that is within reach, not the nearest. The sleeper
// can bite too, since only its wandering is off.
void FieldPopulation::Bite(std::vector<uint8_t>& out) {
    const Mover* biter = nullptr;
    for (const auto& m : movers_) {
        if (!m.monster || m.dead) continue;
        const double dx = m.x - playerX_, dz = m.z - playerZ_;
        if (dx * dx + dz * dz <= kBiteReach * kBiteReach) {
            biter = &m;
            break;
        }
    }
    if (biter == nullptr) return;
    D::ActionData action;
    action.gameIndex = biter->gameIndex;
    action.actionTypeId = kBiteAction;
    action.actionSpeed = 1;
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ACTION), 0, Body(action)));
    D::AttackedData attacked;
    attacked.attackGameIndex = biter->gameIndex;
    attacked.attackTypeId = kAttackType;
    attacked.attackedGameIndex = player_;
    Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ATTACKED), 0, Body(attacked)));
    // Leaves at least 1 hp: with 4 hp a roll of 8 is cut to 3. At 1 hp the damage is 0, yet the
    // frames still go out.
    const int32_t damage = std::min(std::uniform_int_distribution<int32_t>(3, 8)(random_), playerHp_ - 1);
    playerHp_ -= damage;
    Hurt(player_, damage, false, playerHp_, out);
}

// The sent amount is the full 15 even when the cap cuts it: from 95 hp the player reaches 100 and
// the record still says -15.
void FieldPopulation::Heal(std::vector<uint8_t>& out) {
    playerHp_ = std::min(kPlayerHp, playerHp_ + kHeal);
    Hurt(player_, -kHeal, false, playerHp_, out);
}

}  // namespace Zelk::Peer
