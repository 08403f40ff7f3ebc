// The play HUD's enter-map banner with its small map, and the level-up banner made on first use.
#include <gtest/gtest.h>

#include "PlayTestSupport.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/MapTheme.hpp"
#include "play/behaviour/CharacterDieBehaviour.hpp"
#include "play/member/UserController.hpp"
#include "play/ui/HudBanners.hpp"
#include "play/ui/HudWidgets.hpp"
#include "play/ui/UIAnim_EnterMap.hpp"

namespace {

using Zelk::Network::Data::WorldmapData;
using Zelk::Network::MetaData::MapTheme;
using Zelk::Scene::Play::Controller::MapController;
using Zelk::Scene::Play::Controller::PlaySceneUIController;
using Zelk::Scene::Play::UI::EnterMapTile;
using Zelk::Scene::Play::UI::LevelUpUI;
using Zelk::Scene::Play::UI::MarkerItem;
using Zelk::Scene::Play::UI::UIAnim_EnterMap;

// The fixture gives each test a reset session with a fresh login record, one MapController and one
// banner made from the registered template. Tests fill the world map through Node and then read
// the banner's public members directly.
class HudBannerTest : public playtest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The reset comes before the session is set, so the world map data starts without nodes
        // left by an earlier test.
        SessionManager::ResetForTests();
        SessionManager::Instance()->SetSession(std::make_shared<Zelk::Network::Data::ZelkLoginData>());
        // The templates have to be registered before the Instantiate call below, which looks the
        // banner up by its template path.
        Zelk::Scene::Play::UI::RegisterHudTemplates();
        map = &engine::GameObject::Create("Map").AddComponent<MapController>();
        banner = engine::Resources::Instantiate(UIAnim_EnterMap::kTemplatePath)->GetComponent<UIAnim_EnterMap>();
    }
    void TearDown() override {
        SessionManager::ResetForTests();
        EngineFixture::TearDown();
    }
    // Adds a world map node under the key (row, col), so the vector's x carries the row and its y
    // the column. Because of insert_or_assign, a second call for the same cell replaces the node.
    // The first test uses that to turn its centre into a town.
    std::shared_ptr<WorldmapData> Node(int mapId, int row, int col, MapTheme theme = MapTheme::FOREST,
                                       std::vector<int32_t> objects = {}) {
        auto node = std::make_shared<WorldmapData>();
        node->mapId = mapId;
        node->rowIndex = row;
        node->colIndex = col;
        node->mapTheme = static_cast<int32_t>(theme);
        node->objectTypeIdList = std::move(objects);
        SessionManager::Instance()->WorldMapDatasColRow.insert_or_assign(
            engine::Vector2(static_cast<float>(row), static_cast<float>(col)), node);
        return node;
    }
    // Marks a map as the current one by giving the controller a room record directly. Nothing is
    // built, since Move is not called, and of the record's fields only mapId is set here.
    void Built(int mapId) {
        map->currentMapData = std::make_shared<Zelk::Network::Data::ZelkRoomDetailData>();
        map->currentMapData->mapId = mapId;
    }
    // Takes offsets from the centre, each from -2 to 2, and turns them into a row-major child
    // index. Tile(0, 0) is child 5 * 2 + 2 = 12 and Tile(-2, 2) is child 4. Offsets outside that
    // range would pick a wrong child or none.
    engine::GameObject& Tile(int r, int c) const { return *banner->tileParent->Child(static_cast<size_t>(5 * (r + 2) + (c + 2))); }
    // Inactive children are left out, so the result tells what is displayed and not how many
    // markers were ever made. The order is that of the children, on which the index checks in the
    // tests depend.
    std::vector<MarkerItem*> ShownMarkers() const {
        std::vector<MarkerItem*> shown;
        for (auto* child : banner->markerParent->Children()) {
            if (child->ActiveSelf()) shown.push_back(child->GetComponent<MarkerItem>());
        }
        return shown;
    }
    // Exact float comparison is enough here because the expected colours are palette entries or
    // plain ones, not results of blending.
    static bool Same(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

    MapController* map = nullptr;
    UIAnim_EnterMap* banner = nullptr;
};

// Walks one grid twice, first with a plain centre and then with a town there, to check tiles,
// markers, their colours and the reuse of marker objects.
TEST_F(HudBannerTest, TheSmallMapShowsTheSurroundingNodesWithTheirMarkers) {
    Node(1, 2, 2);                                   // the centre, no kind
    Node(2, 2, 3, MapTheme::FOREST_TOWN);            // right: a town
    Node(3, 1, 2, MapTheme::FOREST, {55});           // above: kind 2
    Node(4, 3, 1, MapTheme::FOREST, {53, 55});       // below left: kind 1 wins over 2
    Node(5, 0, 4);                                   // outside the 5 x 5 around (2, 2)... row 0 is r = -2
    Built(1);
    banner->SetTileMiniMap(1);
    EXPECT_TRUE(banner->tileParent->ActiveSelf());
    int shown = 0;
    for (int i = 0; i < 25; ++i) shown += banner->tileParent->Child(static_cast<size_t>(i))->ActiveSelf() ? 1 : 0;
    // Five nodes lie within two cells of (2, 2), so five of the 25 tiles are on.
    EXPECT_EQ(shown, 5);
    EXPECT_TRUE(Tile(0, 1).ActiveSelf());
    EXPECT_TRUE(Tile(-2, 2).ActiveSelf());
    // Cell (2, 1) has no node, so its tile stays off.
    EXPECT_FALSE(Tile(0, -1).ActiveSelf());
    // The you-are-here mark sits on the centre, white: the centre has no kind.
    auto* centreRect = Tile(0, 0).GetComponent<engine::RectTransform>();
    EXPECT_EQ(banner->currentLocatedMarker->anchoredPosition.x, centreRect->anchoredPosition.x);
    EXPECT_TRUE(Same(banner->currentLocatedImage->color, engine::Color{1, 1, 1, 1}));
    // Markers in grid order: above (kind 2), right (kind 0), below left (kind 1).
    auto markers = ShownMarkers();
    // Five tiles give only three markers: the centre and the node at (0, 4) are neither towns nor
    // hold any objects.
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0]->prevType, 2);
    // The kind picks which image of the marker is coloured. Kind 2 takes palette entry 1, while
    // kinds 0 and 1 both take entry 0.
    EXPECT_TRUE(Same(markers[0]->images[2]->color, banner->markerColors[1]));
    EXPECT_EQ(markers[1]->prevType, 0);
    EXPECT_TRUE(Same(markers[1]->images[0]->color, banner->markerColors[0]));
    EXPECT_EQ(markers[2]->prevType, 1);
    EXPECT_TRUE(Same(markers[2]->images[1]->color, banner->markerColors[0]));

    // A town at the centre: the mark takes the town's colour, the marker the dark one; the
    // markers made before are reused.
    Node(1, 2, 2, MapTheme::FOREST_TOWN);
    // The node was replaced in the session data, so the banner has to read it afresh although the
    // map id is the same.
    banner->SetTileMiniMap(1);
    EXPECT_TRUE(Same(banner->currentLocatedImage->color, banner->markerColors[0]));
    markers = ShownMarkers();
    ASSERT_EQ(markers.size(), 4u);
    // Four children for four shown markers: the three from the first call are used again and just
    // one is added.
    EXPECT_EQ(banner->markerParent->ChildCount(), 4u);
    // In grid order the centre now comes second, after the one above and before the town on its
    // right, so index 1 is the centre's marker.
    EXPECT_EQ(markers[1]->prevType, 0);
    EXPECT_TRUE(Same(markers[1]->images[0]->color, banner->markerColors[2]));
}

// Cell (0, 0) counts as no place on the grid: a map there gets no small map, and it is not drawn
// as a neighbour either.
TEST_F(HudBannerTest, NoSmallMapAtTheGridOriginOrForAnUnknownMap) {
    Node(1, 0, 0);
    Node(2, 0, 1);
    banner->SetTileMiniMap(1);
    EXPECT_FALSE(banner->tileParent->ActiveSelf());
    // No node has map id 42, so there is no centre to draw around.
    banner->SetTileMiniMap(42);
    EXPECT_FALSE(banner->tileParent->ActiveSelf());
    // Next to the origin: the origin's tile is hidden, not left as it was.
    Tile(0, -1).SetActive(true);
    // Map 2 is at (0, 1), so the offset (0, -1) falls on (0, 0). A node does exist there, yet its
    // tile has to be switched off.
    banner->SetTileMiniMap(2);
    EXPECT_TRUE(banner->tileParent->ActiveSelf());
    EXPECT_FALSE(Tile(0, -1).ActiveSelf());
    EXPECT_TRUE(Tile(0, 0).ActiveSelf());
}

// A level of -1 gives a wall, 0 an open portal, and 2 a portal with its security mark.
TEST_F(HudBannerTest, TileSidesFollowThePortalLevels) {
    auto node = std::make_shared<WorldmapData>();
    node->northPortalLevel = -1;
    node->eastPortalLevel = 0;
    node->southPortalLevel = 2;
    node->westPortalLevel = -1;
    auto& tile = *Tile(0, 0).GetComponent<EnterMapTile>();
    // The record goes straight to the tile and is never put into the session's world map.
    tile.SetData(node);
    // Wall, Portal, Security per side.
    const bool expected[4][3] = {{true, false, false}, {false, true, false}, {false, true, true}, {true, false, false}};
    for (int side = 0; side < 4; ++side) {
        for (int type = 0; type < 3; ++type) {
            // The list holds three objects per side, with the sides in the order north, east,
            // south, west. The security mark of the south side is therefore entry 3 * 2 + 2 = 8.
            EXPECT_EQ(tile.wallPortalList[static_cast<size_t>(3 * side + type)]->ActiveSelf(), expected[side][type])
                << side << "/" << type;
        }
    }
}

TEST_F(HudBannerTest, TheDiscoveredMarkStaysForItsMapOnly) {
    Node(1, 2, 2);
    Node(2, 2, 3);
    Zelk::Network::Data::ZelkRoomDetailData room;
    room.mapId = 1;
    room.mapName = "Bone Forest";
    banner->EnterMap(room);
    // The report comes after the banner has entered map 1, and the mark shows at once, without
    // another EnterMap.
    banner->DiscoveredMap(1);
    EXPECT_TRUE(banner->discoverObj->ActiveSelf());
    banner->EnterMap(room);
    EXPECT_TRUE(banner->discoverObj->ActiveSelf()) << "the same map again";
    EXPECT_EQ(banner->mapNameText->text(), "Bone Forest");
    room.mapId = 2;
    banner->EnterMap(room);
    // Entering another map drops the mark for good, which is why going back to map 1 below does
    // not bring it back.
    EXPECT_FALSE(banner->discoverObj->ActiveSelf());
    room.mapId = 1;
    banner->EnterMap(room);
    EXPECT_FALSE(banner->discoverObj->ActiveSelf()) << "not reported again";
}

TEST_F(HudBannerTest, TheBannerFadesInHoldsAndOutAndANewOneReplacesIt) {
    Zelk::Network::Data::ZelkRoomDetailData room;
    room.mapId = 7;
    banner->EnterMap(room);
    for (int i = 0; i < 20; ++i) engine::Engine::Tick(0.02);  // 0.4 s
    EXPECT_FLOAT_EQ(banner->canvasEnterMap->alpha, 1.0f);
    // Starts the second banner 0.4 s into the first, while the first still has its fade-out ahead.
    banner->EnterMap(room);
    // By the end of this loop the first banner would be 2.0 s old, so a fade-out left running
    // would show in the alpha.
    for (int i = 0; i < 80; ++i) engine::Engine::Tick(0.02);  // 1.6 s into the new one: still held
    EXPECT_FLOAT_EQ(banner->canvasEnterMap->alpha, 1.0f) << "the first banner's fade-out was killed";
    // Another 0.8 s brings the second banner to 2.4 s, when it has faded out and its tween has
    // ended.
    for (int i = 0; i < 40; ++i) engine::Engine::Tick(0.02);
    EXPECT_FLOAT_EQ(banner->canvasEnterMap->alpha, 0.0f);
    EXPECT_FALSE(banner->Fade().IsActive());
}

// A controller from an earlier visit to the scene must not answer the session's event, or one
// level-up would be shown twice.
TEST_F(HudBannerTest, OneLevelUpShowsOneBannerAfterTheSceneWasEnteredAgain) {
    Rpg::Network::Data::LevelUpData data;
    data.expGuageData = std::make_shared<Rpg::Network::Data::ExpGuageData>();
    data.expGuageData->level = 4;
    auto* first = &engine::GameObject::Create("HUD").AddComponent<PlaySceneUIController>();
    engine::Destroy(first->gameObject());
    // Destruction is completed by a tick, so the first controller is gone before the second is
    // made.
    engine::Engine::Tick(0.02);
    auto* second = &engine::GameObject::Create("HUD").AddComponent<PlaySceneUIController>();
    SessionManager::Instance()->OnLevelUp.Raise(data);
    EXPECT_EQ(engine::CountObjectsOfType<LevelUpUI>(), 1);
    ASSERT_NE(second->levelUpUI.Get(), nullptr);
    EXPECT_EQ(second->levelUpUI->shownCount, 1);
    EXPECT_EQ(second->levelUpUI->level, 4);
    EXPECT_TRUE(second->levelUpUI->content->ActiveSelf());
    // Made once, reused, and made again once destroyed.
    SessionManager::Instance()->OnLevelUp.Raise(data);
    EXPECT_EQ(engine::CountObjectsOfType<LevelUpUI>(), 1);
    engine::Destroy(second->levelUpUI->gameObject());
    engine::Engine::Tick(0.02);
    SessionManager::Instance()->OnLevelUp.Raise(data);
    EXPECT_EQ(engine::CountObjectsOfType<LevelUpUI>(), 1);
    // The count is 1 again because this is a new object; the destroyed one had already been raised
    // twice.
    EXPECT_EQ(second->levelUpUI->shownCount, 1);
}

TEST_F(HudBannerTest, AGameOverReachesTheLocalPlayersDeathOnly) {
    using Zelk::Scene::Play::Behaviour::UserDieBehaviour;
    using Zelk::Scene::Play::Controller::WorldPlayerSyncController;
    engine::GameObject::Create("HUD").AddComponent<PlaySceneUIController>();
    auto* registry = WorldPlayerSyncController::Instance();
    auto room = std::make_shared<Zelk::Network::Data::ZelkRoomDetailData>();
    // The room's myIndex equals the gameIndex set below, which is what makes this user the local
    // player.
    room->myIndex = 1;
    registry->SetRoomDetailData(room);
    auto& me = engine::GameObject::Create("Me").AddComponent<UserController>();
    me.gameIndex = 1;
    registry->Register(1, me);
    auto record = std::make_shared<Rpg::Network::Data::GameOverData>();
    const auto push = [&] { Quorlo::Common::DataNotificationManager<Rpg::Network::Data::GameOverData>::GetInstance()->Notify(300905, record); };
    push();  // no death behaviour yet: nothing happens
    auto die = me.AddBehaviour<UserDieBehaviour>();
    // The task is taken after the first push and is still open, so a game over that came before
    // the behaviour is not kept for it.
    auto over = die->gameOverTask.GetTask();
    EXPECT_FALSE(over.IsCompleted());
    push();
    ASSERT_TRUE(over.IsCompleted());
    // Compares pointers: the task hands on the very record that was pushed.
    EXPECT_EQ(over.Result(), record);
    // The registry is shared through Instance(), so the entry made here is removed before another
    // test runs.
    registry->Clear();
}

}  // namespace
