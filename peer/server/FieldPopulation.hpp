#pragma once
// The field's other members in zelk-peer's world: a third player, four monsters, an NPC and
// an item, in server units (ten thousandths of a world unit). Monsters wander: every 2 to 4 s
// each heads into a new sector or stops. Now and then a monster leaves and another enters, and
// a player comes and goes.
//
//   FieldPopulation life(seed);
//   life.Fill(room);                 // into the field's room-enter record
//   send(life.Step(0.1));            // what happened meanwhile, as pushes

#include <cstdint>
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

    void Fill(Zelk::Network::Data::ZelkRoomDetailData& room) const;
    std::vector<uint8_t> Step(double seconds);

    struct Mover {
        int32_t gameIndex = 0;
        double x = 0, z = 0;    // server units
        double vx = 0, vz = 0;  // server units a second
        double nextTurn = 0;    // monsters: seconds to their next decision
        int32_t typeId = 1;
        std::string name;
        bool monster = false;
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

    std::mt19937 random_;
    std::vector<Mover> movers_;
    double untilEvent_ = 7;
    int event_ = 0;
    int32_t nextMonster_ = 14;
};

}  // namespace Zelk::Peer
