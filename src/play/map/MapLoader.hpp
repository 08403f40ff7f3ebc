#pragma once
// Assembles a field map under its object from the ten part templates of the theme and level:
// edge pieces along the sides, corners, a field square per 20-unit cell, and the tile set,
// whose named sprites are stretched over the whole map.

#include "engine/Component.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"

namespace Zelk::Scene::Play {

class MapLoader : public engine::Component {
public:
    void MakeMap(const Zelk::Network::Data::ZelkRoomDetailData& data);

protected:
    // Clears whatever its object held before.
    void Awake() override;
};

}  // namespace Zelk::Scene::Play
