/*
 * Checks what MapController::Move makes of a room record: the field or town ground, the portals,
 * the camera bounds and the calls to its hooks. A test builds the record with Room and Portal,
 * passes it to Move and then looks up the resulting objects by name, place and size. Sizes and
 * portal areas are in ten-thousandths of a world unit, so a width of 1000000 becomes 100. Objects
 * replaced by a later Move are at first only marked as destroying, and a tick completes their
 * removal.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/BoxCollider2D.hpp"
#include "engine/world/Layers.hpp"
#include "engine/world/Transform.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/controller/MapController.hpp"
#include "play/map/MapLoader.hpp"
#include "play/map/MapTemplates.hpp"

using namespace Zelk::Scene::Play;
using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Network::MetaData::MapTheme;
using Zelk::Scene::Play::Controller::MapController;

namespace {

class MapBuild : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        // Registered before any Move, which makes its ground and portals from these templates.
        RegisterMapTemplates();
        map = &engine::GameObject::Create("MapController").AddComponent<MapController>();
        auto& rig = engine::GameObject::Create("Rig");
        // The camera is not handed to the controller, yet Move has to set its bounds.
        camera = &rig.AddComponent<FollowCamera>();
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    // Makes a record at theme level 1 without portals; width and height are in ten-thousandths of
    // a unit.
    static std::shared_ptr<ZelkRoomDetailData> Room(MapTheme theme, int width, int height, int mapId = 1) {
        auto r = std::make_shared<ZelkRoomDetailData>();
        r->mapId = mapId;
        r->mapTheme = static_cast<int>(theme);
        r->themeLevel = 1;
        r->width = width;
        r->height = height;
        return r;
    }

    // The area is a square of 2 by 2 units around (cx, cy), so its middle is the given point:
    // 980000 gives 970000 to 990000, and the portal stands at x = 98. A level of -1 stands for no
    // portal.
    static Zelk::Network::Data::ZelkClientPortalData Portal(int level, int cx, int cy, MapTheme target) {
        Zelk::Network::Data::ZelkClientPortalData p;
        p.portalLevel = level;
        p.area = std::make_shared<Rpg::Network::Data::AreaData>();
        p.area->startX = cx - 10000;
        p.area->endX = cx + 10000;
        p.area->startY = cy - 10000;
        p.area->endY = cy + 10000;
        p.targetMapTheme = static_cast<int>(target);
        return p;
    }

    // Children of the field map whose template root is named after `part`.
    std::vector<engine::GameObject*> Pieces(const std::string& part) const {
        std::vector<engine::GameObject*> found;
        // Needs a ground to be there, so call it only after a Move. It looks at direct children
        // only and keeps their order, which the indexed checks rely on.
        for (auto* child : map->mapObject.Get()->Children()) {
            if (child->Name() == part + "(Clone)") found.push_back(child);
        }
        return found;
    }

    MapController* map = nullptr;
    FollowCamera* camera = nullptr;
};

glm::vec3 At(engine::GameObject* o) { return engine::Transform::Of(*o).localPosition; }

}  // namespace

TEST_F(MapBuild, FieldOfHundredBySixty) {
    map->Move(Room(MapTheme::FOREST, 1000000, 600000));
    ASSERT_NE(map->mapObject.Get(), nullptr);
    EXPECT_EQ(map->mapObject->Name(), "Map_FOREST");
    // Ground pieces are 20 units wide and high: 100 / 20 = 5 along the width, 60 / 20 = 3 along
    // the height and 5 * 3 = 15 in the field.
    EXPECT_EQ(Pieces("Outer_Bot").size(), 5u);
    EXPECT_EQ(Pieces("Outer_Top").size(), 5u);
    EXPECT_EQ(Pieces("Outer_Left").size(), 3u);
    EXPECT_EQ(Pieces("Outer_Right").size(), 3u);
    EXPECT_EQ(Pieces("Field").size(), 15u);
    ASSERT_EQ(Pieces("Tile").size(), 1u);
    // The fifth piece starts at 4 * 20 = 80, and the top row at 60 - 20 = 40.
    EXPECT_EQ(At(Pieces("Outer_Top")[4]), glm::vec3(80, 40, 0));
    EXPECT_EQ(At(Pieces("Outer_Right")[2]), glm::vec3(80, 40, 0));
    EXPECT_EQ(At(Pieces("Outer_CornerRT")[0]), glm::vec3(80, 40, 0));
    EXPECT_EQ(At(Pieces("Outer_CornerLB")[0]), glm::vec3(0, 0, 0));
    // Index 7 is the middle one of the fifteen: column 2, row 1.
    EXPECT_EQ(At(Pieces("Field")[7]), glm::vec3(40, 20, 0));

    // The tile set's named sprites are stretched over the map.
    engine::GameObject* tile = Pieces("Tile")[0];
    auto* pattern = tile->Find("Tile")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(pattern->size, glm::vec2(100, 60));
    auto* top = tile->Find("Top")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(top->size, glm::vec2(100, 1));
    // The upper strip lies 2 below the map's height of 60, and the right one likewise 2 short of
    // the width of 100.
    EXPECT_FLOAT_EQ(engine::Transform::Of(top->gameObject()).localPosition.y, 58);
    auto* right = tile->Find("Right")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(right->size, glm::vec2(1, 60));
    EXPECT_FLOAT_EQ(engine::Transform::Of(right->gameObject()).localPosition.x, 98);

    // Edges block the stick on the collider layer.
    auto* edge = Pieces("Outer_Bot")[0]->Find("Edge");
    ASSERT_NE(edge, nullptr);
    EXPECT_NE(edge->GetComponent<engine::BoxCollider2D>(), nullptr);
    // Without this layer the stick's look-ahead would pass over the edge.
    EXPECT_EQ(engine::Transform::Of(*edge).layer, engine::Layers::kCollider);

    // Bounds are pairs of lowest and highest value in world units, starting at the map's corner at
    // 0.
    EXPECT_EQ(camera->horizontalBound, glm::vec2(0, 100));
    EXPECT_EQ(camera->verticalBound, glm::vec2(0, 60));
    EXPECT_EQ(map->CurLocationMapId(), 1);
}

TEST_F(MapBuild, TownLoadsOneTemplateAndReplacesTheField) {
    map->Move(Room(MapTheme::FOREST, 1000000, 600000));
    // Kept from before the second Move, as the controller then points to the town. It may be read
    // until the tick, since the object is only marked by then.
    engine::GameObject* field = map->mapObject.Get();
    map->Move(Room(MapTheme::CITY_TOWN, 600000, 400000, 2));
    EXPECT_TRUE(field->IsDestroying());
    ASSERT_NE(map->mapObject.Get(), nullptr);
    EXPECT_EQ(map->mapObject->Name(), "prefab_map_CITY_TOWN(Clone)");
    EXPECT_EQ(map->mapObject->GetComponent<MapLoader>(), nullptr);
    engine::Engine::Tick(0.02);
    std::size_t grounds = 0;
    // Counts the controller's live children, to show that the town did not come on top of the old
    // field.
    for (auto* child : map->gameObject().Children()) grounds += child->IsDestroying() ? 0 : 1;
    EXPECT_EQ(grounds, 1u);
    EXPECT_EQ(camera->horizontalBound, glm::vec2(0, 60));
    EXPECT_EQ(map->CurLocationMapId(), 2);
}

TEST_F(MapBuild, EachBuildAsksToUnloadWhatTheOldMapAloneUsed) {
    int unloads = 0;
    // The callback holds a reference to the local counter, so it has to be taken out again before
    // the test returns.
    engine::Resources::SetAssetUnloader([&] { ++unloads; });
    map->Move(Room(MapTheme::FOREST, 1000000, 600000));
    // The first build asks too, although there is no old map to leave.
    EXPECT_EQ(unloads, 1);
    map->Move(Room(MapTheme::CITY_TOWN, 600000, 400000, 2));
    EXPECT_EQ(unloads, 2);
    engine::Resources::SetAssetUnloader(nullptr);
}

TEST_F(MapBuild, PortalsArePlacedMirroredAndReplaced) {
    auto room = Room(MapTheme::FOREST, 1000000, 600000);
    room->portals.push_back(Portal(1, 980000, 300000, MapTheme::FOREST_TOWN));  // right, centre line
    room->portals.push_back(Portal(1, 500000, 580000, MapTheme::CITY));         // above
    room->portals.push_back(Portal(-1, 20000, 300000, MapTheme::CITY));         // none
    map->Move(room);
    // The portal with level -1 gets no object, and the other two keep the order of the room's
    // list.
    ASSERT_EQ(map->portalList.size(), 2u);

    engine::GameObject* side = map->portalList[0].Get();
    EXPECT_EQ(side->Name(), "bg_Portal_1_1(Clone)");
    // The side portal is flipped in x for the right edge of the map.
    EXPECT_EQ(engine::Transform::Of(*side).localScale, glm::vec3(-1, 1, 1));
    EXPECT_EQ(engine::Transform::Of(*side).Position(), glm::vec3(98, 30, 0));
    engine::GameObject* fxRoot = side->Find("FXRoot");
    ASSERT_EQ(fxRoot->ChildCount(), 1u);
    // The target is FOREST_TOWN but the effect is the one named for FOREST.
    EXPECT_EQ(fxRoot->Child(0)->Name(), "Portal_FOREST_Side(Clone)");
    const glm::vec3 sideRoot = engine::Transform::Of(*fxRoot).localPosition;
    // The effect's offset cancels that of its root, which brings it back to the portal's own
    // origin.
    EXPECT_EQ(engine::Transform::Of(*fxRoot->Child(0)).localPosition, -sideRoot);

    engine::GameObject* front = map->portalList[1].Get();
    EXPECT_EQ(front->Name(), "bg_Portal_1 1(Clone)");
    EXPECT_EQ(engine::Transform::Of(*front).localScale, glm::vec3(1, 1, 1));
    engine::GameObject* frontRoot = front->Find("FXRoot");
    // The front portal's effect root sits twice as far out as the side portal's, and its effect is
    // moved back by the same doubled amount.
    EXPECT_EQ(engine::Transform::Of(*frontRoot).localPosition, sideRoot * 2.0f);
    EXPECT_EQ(frontRoot->Child(0)->Name(), "Portal_CITY_Front(Clone)");
    EXPECT_EQ(engine::Transform::Of(*frontRoot->Child(0)).localPosition, -sideRoot * 2.0f);

    // This room has no portals, so the old ones must go and the list must end up empty.
    map->Move(Room(MapTheme::FOREST, 1000000, 600000, 3));
    EXPECT_TRUE(side->IsDestroying());
    EXPECT_TRUE(map->portalList.empty());
}

TEST_F(MapBuild, EnvironmentEffectIsRemovedAndHooksRun) {
    auto& fx = engine::GameObject::Create("Rain");
    // An effect left over from the previous map belongs to the controller through mapFX, and the
    // next Move has to destroy it.
    map->mapFX = &fx;
    int minimap = 0;
    int banner = 0;
    // Both hooks are given the room record being entered, so each must report map 7.
    map->miniMapMove = [&](const ZelkRoomDetailData& d) { minimap = d.mapId; };
    map->enterMapBanner = [&](const ZelkRoomDetailData& d) { banner = d.mapId; };
    map->Move(Room(MapTheme::SNOW, 400000, 400000, 7));
    EXPECT_TRUE(fx.IsDestroying());
    EXPECT_EQ(minimap, 7);
    EXPECT_EQ(banner, 7);
    // A null room leaves the current map as it is, so the location is still 7.
    map->Move(nullptr);  // ignored
    EXPECT_EQ(map->CurLocationMapId(), 7);
}
