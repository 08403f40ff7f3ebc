/*
 * Answers box overlap and box cast questions through one replaceable object. Current() chooses
 * between the installed queries and the engine's at each call, so an Install takes effect from the
 * next Current() on.
 */
#include "play/input/ObstacleQuery.hpp"

#include "engine/world/Physics2D.hpp"

namespace Zelk::Scene::Play::Input {

namespace {

// The engine's 2D queries over the box colliders of the scene.
class EngineQueries final : public IObstacleQuery {
public:
    bool OverlapBox(glm::vec2 centre, glm::vec2 size, float angle, uint32_t mask) override {
        return engine::Physics2D::OverlapBox(centre, size, angle, mask) != nullptr;
    }
    std::vector<ObstacleHit> BoxCastAll(glm::vec2 origin, glm::vec2 size, float angle, glm::vec2 direction, float distance,
                                        uint32_t mask) override {
        std::vector<ObstacleHit> hits;
        for (const auto& hit : engine::Physics2D::BoxCastAll(origin, size, angle, direction, distance, mask)) {
            hits.push_back({hit.distance, hit.normal});
        }
        return hits;
    }
};

// A function-local static exists from its first use, so Install may run even during another file's
// static initialisation.
std::shared_ptr<IObstacleQuery>& Installed() {
    static std::shared_ptr<IObstacleQuery> query;
    return query;
}

}  // namespace

IObstacleQuery& IObstacleQuery::Current() {
    static EngineQueries engineQueries;
    return Installed() ? *Installed() : engineQueries;
}

// Installing null brings the engine's queries back. A reference obtained from Current() should not
// be kept across this call, since the old object may be released.
void IObstacleQuery::Install(std::shared_ptr<IObstacleQuery> query) { Installed() = std::move(query); }

}  // namespace Zelk::Scene::Play::Input
