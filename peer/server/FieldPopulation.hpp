#pragma once
// The field's other members in zelk-peer's world: a third player, four wandering monsters and
// a sleeping one six units right of the player's start (a first target in reach), an NPC and
// an item, in server units (ten thousandths of a world unit). Monsters wander: every 2 to 4 s
// each heads into a new sector or stops. Now and then a monster leaves and another enters, and
// a player comes and goes. Once the player's place is known, its weapon hits the nearest
// monster in reach toward its aim (a killed monster dies, drops an item, leaves 1 s later and
// is replaced 5 s later), a monster beside the player bites it every 2 s (its hp stays at 1 or
// more) and the player is healed every 20 s.
//
//   FieldPopulation life(seed);
//   life.Fill(room);                 // into the field's room-enter record
//   life.SetPlayer(1, x, z);         // where the player stands
//   send(life.WeaponUse(aim, reach));
//   send(life.Step(0.1));            // what happened meanwhile, as pushes

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace Zelk::Peer {

class FieldPopulation {
public:
    static constexpr int32_t kWidth = 100 * 10000;
    static constexpr int32_t kHeight = 60 * 10000;
    static constexpr double kUnitsPerStep = 3000;  // server units a second per speed step

    explicit FieldPopulation(uint32_t seed);

    static constexpr int32_t kNpcIndex = 30;
    static constexpr int32_t kSleeperIndex = 9;
    static constexpr int32_t kMonsterHp = 30;
    static constexpr int32_t kPlayerHp = 100;
    static constexpr int32_t kExpPerKill = 10;
    static constexpr int32_t kShotAction = 1;     // the sample action type of a weapon use
    static constexpr int32_t kBiteAction = 2;     // the sample action type of a monster's bite
    static constexpr int32_t kAttackType = 1;     // the sample attack type of both
    static constexpr int32_t kDropItemType = 101;
    static constexpr double kBiteReach = 20000;   // "beside the player": two world units
    static constexpr double kBiteEvery = 2;
    static constexpr double kHealEvery = 20;
    static constexpr int32_t kHeal = 15;

    void Fill(Zelk::Network::Data::ZelkRoomDetailData& room) const;
    std::vector<uint8_t> Step(double seconds);

    // The player's game index and place; until it is set no monster bites and nobody heals.
    void SetPlayer(int32_t gameIndex, double x, double z);
    // A use of the player's weapon: its action, and on the nearest living monster within
    // `reach` (server units) toward `aimRadians` (any direction when none; within 60 degrees
    // of it otherwise; 0 is +x, turning toward +z) the hit, the damage (5 to 30; every eighth
    // use misses with 0, every fifth otherwise is critical) and its hp, and at 0 hp its death,
    // an item dropped where it died and the player's experience.
    std::vector<uint8_t> WeaponUse(std::optional<double> aimRadians, double reach);
    int32_t PlayerHp() const { return playerHp_; }
    int32_t Kills() const { return kills_; }
    int32_t AccExp() const { return accExp_; }

    struct Mover {
        int32_t gameIndex = 0;
        double x = 0, z = 0;    // server units
        double vx = 0, vz = 0;  // server units a second
        double nextTurn = 0;    // monsters: seconds to their next decision
        int32_t typeId = 1;
        std::string name;
        bool monster = false;
        int32_t hp = kMonsterHp;
        bool dead = false;
        bool sleeps = false;  // never wanders
    };
    const std::vector<Mover>& Movers() const { return movers_; }

private:
    Mover* Find(int32_t gameIndex);
    std::vector<uint8_t> MovePush(const Mover& m) const;
    std::vector<uint8_t> StopPush(const Mover& m) const;
    std::vector<uint8_t> EnterPush(const Mover& m) const;
    std::vector<uint8_t> LeavePush(int32_t gameIndex) const;
    void Wander(Mover& m, std::vector<uint8_t>& out);
    Mover NewMonster();
    void Hurt(int32_t gameIndex, int32_t damage, bool critical, int32_t hp, std::vector<uint8_t>& out) const;
    void Bite(std::vector<uint8_t>& out);
    void Heal(std::vector<uint8_t>& out);
    void RunDue(double seconds, std::vector<uint8_t>& out);

    // Something due later: a dead monster's leave, a new monster.
    struct Due {
        double in = 0;
        int32_t gameIndex = 0;  // the monster that leaves; 0: a new monster enters
    };

    std::mt19937 random_;
    std::vector<Mover> movers_;
    double untilEvent_ = 7;
    int event_ = 0;
    int32_t nextMonster_ = 14;
    std::vector<Due> due_;
    int32_t player_ = 0;  // 0: not known yet
    double playerX_ = 0, playerZ_ = 0;
    int32_t playerHp_ = kPlayerHp;
    double untilBite_ = kBiteEvery;
    double untilHeal_ = kHealEvery;
    int32_t shots_ = 0;
    int32_t accExp_ = 0;
    int32_t kills_ = 0;
    int32_t nextItem_ = 40;
};

}  // namespace Zelk::Peer
