#pragma once
// The 2D obstacle queries the movement stick asks: a box overlap and a box cast on a layer
// mask: the engine's 2D queries unless another is installed (tests install their own).

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace Zelk::Scene::Play::Input {

struct ObstacleHit {
    float distance = 0;       // how far the box travelled; 0 when it started in contact
    glm::vec2 normal{0.0f};  // out of the obstacle
};

class IObstacleQuery {
public:
    virtual ~IObstacleQuery() = default;
    virtual bool OverlapBox(glm::vec2 centre, glm::vec2 size, float angleDegrees, uint32_t layerMask) = 0;
    virtual std::vector<ObstacleHit> BoxCastAll(glm::vec2 origin, glm::vec2 size, float angleDegrees,
                                                glm::vec2 direction, float distance, uint32_t layerMask) = 0;

    // The installed queries, else the engine's.
    static IObstacleQuery& Current();
    static void Install(std::shared_ptr<IObstacleQuery> query);
};

}  // namespace Zelk::Scene::Play::Input
