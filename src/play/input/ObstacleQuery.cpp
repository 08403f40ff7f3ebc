#include "play/input/ObstacleQuery.hpp"

namespace Zelk::Scene::Play::Input {

namespace {

class OpenField final : public IObstacleQuery {
public:
    bool OverlapBox(glm::vec2, glm::vec2, float, uint32_t) override { return false; }
    std::vector<ObstacleHit> BoxCastAll(glm::vec2, glm::vec2, float, glm::vec2, float, uint32_t) override { return {}; }
};

std::shared_ptr<IObstacleQuery>& Installed() {
    static std::shared_ptr<IObstacleQuery> query;
    return query;
}

}  // namespace

IObstacleQuery& IObstacleQuery::Current() {
    static OpenField open;
    return Installed() ? *Installed() : open;
}

void IObstacleQuery::Install(std::shared_ptr<IObstacleQuery> query) { Installed() = std::move(query); }

}  // namespace Zelk::Scene::Play::Input
