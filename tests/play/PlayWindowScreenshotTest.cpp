// The play scene in a real window: the field's ground and edge, a portal and the player's
// model found by their colours, and the town after the room changes through the portal.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlayTestSupport.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/rpg/AttackedData.hpp"
#include "peer/server/WorldPeer.hpp"
#include "play/PlaySceneSetup.hpp"

namespace {

using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Peer::WorldPeer;

// The equipment rows of the peer's sample item table.
void InstallSampleItemTypes() {
    std::ifstream in(std::filesystem::path(ZELK_SOURCE_DIR) / "peer/data/EquipmentItemType.json");
    // The false turns exceptions off: text that does not parse gives a discarded value, not a
    // throw.
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::shared_ptr<Zelk::Network::MetaData::ItemType>> types;
    for (const auto& row : rows) {
        auto t = std::make_shared<Zelk::Network::MetaData::ItemType>();
        // value() falls back to 0 or an empty string when a row lacks the field.
        t->id = row.value("id", 0);
        t->equipmentResource = row.value("equipmentResource", "");
        types.push_back(t);
    }
    // The loader is an object of the scene that is current at the call, so it lives only as long
    // as that scene.
    auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
    loader.itemTypes.emplace(types);
}

// Owns one converted screenshot and frees it at the end of its scope. A null surface means the
// picture could not be taken or read, so tests must check for that before they call Count.
struct Shot {
    SDL_Surface* surface = nullptr;
    ~Shot() {
        if (surface) SDL_FreeSurface(surface);
    }
    // Pixels in the box whose colour passes `test`.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(int, int, int)>& test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            // Rows are stepped by pitch, which may be wider than the pixels need. The box leaves
            // out x1 and y1, so (0, 0, w, h) covers the whole picture, and it must stay inside the
            // surface because nothing clips it.
            const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = x0; x < x1; ++x) n += test(row[x * 4], row[x * 4 + 1], row[x * 4 + 2]) ? 1 : 0;
        }
        return n;
    }
};

// The tolerance is inclusive: with the default of 12, a target of 87 accepts 75 to 99.
bool Near(int v, int target, int tolerance = 12) { return std::abs(v - target) <= tolerance; }

class PlayWindowScreenshot : public playtest::EngineFixture {
protected:
    // Goes through a PNG file on disk, which is removed again unless ZELK_KEEP_SHOTS is set.
    // Failing to save or to load gives a Shot with a null surface.
    Shot Take(engine::IBackend& backend, const char* name) {
        const auto path = std::filesystem::temp_directory_path() / (std::string("zelk-play-") + name + ".png");
        Shot shot;
        if (!backend.SaveScreenshot(path.string())) return shot;
        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        if (loaded) {
            // Count reads four bytes a pixel in the order red, green, blue, alpha. A loaded PNG
            // may have another layout, so it is converted first.
            shot.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        if (!std::getenv("ZELK_KEEP_SHOTS")) std::filesystem::remove(path);
        return shot;
    }
};

TEST_F(PlayWindowScreenshot, FieldThenTownThroughThePortal) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    engine::BackendOptions options;
    options.window = true;
    options.width = 960;
    options.height = 540;
    auto backend = engine::CreateWindowBackend(options);
    ASSERT_NE(backend, nullptr) << "a display is set but no window opened";
    // Declared after the backend, so it is destroyed before the backend it refers to.
    engine::BackendHost host(*backend);
    Zelk::Scene::Play::RegisterPlayScene();
    engine::SceneManager::LoadScene("PlayScene");
    engine::Engine::Tick(0.016);
    InstallSampleItemTypes();  // in the play scene, so its load does not take them away

    // The player a few units left of the field's portal (right edge, centre line).
    auto field = std::make_shared<ZelkRoomDetailData>(WorldPeer::Room(WorldPeer::kFieldMap, 5, "Rex", 920000, 300000));
    Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, field);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.02);
    Shot first = Take(*backend, "field");
    ASSERT_NE(first.surface, nullptr);
    // 24 units high on 540 pixels: 22.5 pixels a unit; the player stands at the centre, the
    // portal and the edge 6 and 7 units right of it.
    const int w = options.width;
    const int h = options.height;
    EXPECT_GT(first.Count(0, 0, w, h, [](int r, int g, int b) { return Near(r, 87) && Near(g, 150) && Near(b, 73); }), 5000)
        << "the forest ground";
    // The narrower tolerance of 8 keeps the edge clear of the ground: red 48 reaches at most 56,
    // while the ground's 87 starts at 75.
    EXPECT_GT(first.Count(w / 2, 0, w, h, [](int r, int g, int b) { return Near(r, 48, 8) && Near(g, 83, 8) && Near(b, 40, 8); }), 50)
        << "the darker edge";
    EXPECT_GT(first.Count(w / 2, h / 4, w, 3 * h / 4, [](int r, int g, int b) { return Near(r, 99) && Near(g, 77) && Near(b, 158); }), 20)
        << "the portal's stone";
    // The box is 120 by 100 pixels and sits mostly above the centre, because the player's feet are
    // at the centre and the model rises from there.
    EXPECT_GT(first.Count(w / 2 - 60, h / 2 - 80, w / 2 + 60, h / 2 + 20,
                          [](int r, int g, int b) { return Near(r, 222, 20) && Near(g, 172, 20) && Near(b, 110, 20); }),
              10)
        << "the dog's face";
    // Compares channels with one another, so shading does not matter. The ground (87, 150, 73)
    // fails, but the portal's stone (99, 77, 158) would pass; it stays out because it stands 6
    // units away, 135 pixels, and the box reaches only 60.
    EXPECT_GT(first.Count(w / 2 - 60, h / 2 - 80, w / 2 + 60, h / 2 + 20,
                          [](int r, int g, int b) { return b > r + 30 && b > g + 10; }),
              30)
        << "the mech's steel body";

    // Through the portal: the town's room.
    auto town = std::make_shared<ZelkRoomDetailData>(WorldPeer::Room(WorldPeer::kTownMap, 5, "Rex", 70000, 200000));
    Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, town);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.02);
    Shot second = Take(*backend, "town");
    ASSERT_NE(second.surface, nullptr);
    // At a tolerance of 6 the field's ground cannot be taken for the town's: (87, 150, 73) differs
    // from (99, 171, 83) by 12, 21 and 10.
    EXPECT_GT(second.Count(0, 0, w, h, [](int r, int g, int b) { return Near(r, 99, 6) && Near(g, 171, 6) && Near(b, 83, 6); }), 5000)
        << "the town's lighter ground";
    EXPECT_GT(second.Count(0, h / 4, w / 2, 3 * h / 4, [](int r, int g, int b) { return Near(r, 99) && Near(g, 77) && Near(b, 158); }), 20)
        << "the town's portal, left of the player";
    // Here a single matching pixel fails the test, so the match is held to a tolerance of 4 to
    // keep out blended colours that only come near the stone's.
    EXPECT_EQ(second.Count(w / 2, h / 4, w, 3 * h / 4, [](int r, int g, int b) { return Near(r, 99, 4) && Near(g, 77, 4) && Near(b, 158, 4); }), 0)
        << "the field's portal is gone";
}

// A monster hit in the window: its plate (name and red HP bar) shows over it, and is gone
// 30 seconds after the hit.
TEST_F(PlayWindowScreenshot, AHitMonsterShowsItsPlateOverItUntilThirtySecondsLater) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test command runs under xvfb-run)";
    engine::BackendOptions options;
    options.window = true;
    options.width = 960;
    options.height = 540;
    auto backend = engine::CreateWindowBackend(options);
    ASSERT_NE(backend, nullptr) << "a display is set but no window opened";
    engine::BackendHost host(*backend);
    Zelk::Scene::Play::RegisterPlayScene();
    engine::SceneManager::LoadScene("PlayScene");
    engine::Engine::Tick(0.016);
    InstallSampleItemTypes();
    // InstallSampleItemTypes must have run by now, since it creates the loader that is fetched
    // here.
    auto* loader = Zelk::Common::Controller::ResourceLoader::Instance();
    auto mudpup = std::make_shared<Zelk::Network::MetaData::MonsterType>();
    // The ids tie the records together: this 1 is the monster's monsterTypeId, and the strike's 1
    // is the hit's attackTypeId.
    mudpup->id = 1;
    mudpup->modelResource = "Mudpup";
    mudpup->nameTextId = "monster_mudpup";
    mudpup->resourceHeight = 1.0f;
    loader->monsterTypes.emplace({mudpup});
    auto strike = std::make_shared<Zelk::Network::MetaData::AttackType>();
    strike->id = 1;
    strike->hitResources = {"Spark"};
    loader->attackTypes.emplace({strike});

    // The player in the middle of the field, a mud pup three units right of it.
    auto field = std::make_shared<ZelkRoomDetailData>(WorldPeer::Room(WorldPeer::kFieldMap, 5, "Rex", 500000, 300000));
    Rpg::Network::Data::MonsterRoomMemberData monster;
    monster.gameIndex = 40;
    monster.monsterTypeId = 1;
    monster.level = 1;
    // 20 of 30 leaves the bar about two thirds full, so there is enough of the fill colour to
    // count.
    monster.hp = 20;
    monster.maxHp = 30;
    monster.move = std::make_shared<Rpg::Network::Data::MoveData>();
    monster.move->playerIndex = 40;
    // Positions run 10000 to the unit: 530000 - 500000 is 3 units, or 67.5 pixels right of the
    // player at the centre. The equal z puts both at the same height in the picture.
    monster.move->baseX = 530000;
    monster.move->baseZ = 300000;
    field->monsterList.push_back(monster);
    Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, field);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(0.02);
    const int w = options.width;
    const int h = options.height;
    const auto hpFill = [](int r, int g, int b) { return Near(r, 230) && Near(g, 64) && Near(b, 51); };
    const auto mudpupBody = [](int r, int g, int b) { return Near(r, 158) && Near(g, 77) && Near(b, 133); };
    Shot before = Take(*backend, "monster-unhit");
    ASSERT_NE(before.surface, nullptr);
    EXPECT_GT(before.Count(w / 2, h / 4, w, 3 * h / 4, mudpupBody), 50) << "the mud pup right of the player";
    // Also a baseline: with no pixel of this colour in the unhit scene, the later counts can come
    // only from the plate.
    EXPECT_EQ(before.Count(0, 0, w, h, hpFill), 0) << "no plate before the first hit";

    auto hit = std::make_shared<Rpg::Network::Data::AttackedData>();
    hit->attackTypeId = 1;
    // Must equal the monster's gameIndex, by which the hit finds its target.
    hit->attackedGameIndex = 40;
    Quorlo::Common::DataNotificationManager<Rpg::Network::Data::AttackedData>::GetInstance()->Notify(100008, hit);
    for (int i = 0; i < 5; ++i) engine::Engine::Tick(0.02);
    Shot after = Take(*backend, "monster-hit");
    ASSERT_NE(after.surface, nullptr);
    // 22.5 pixels a unit: the plate stands one unit over the pup's feet, right of the player.
    EXPECT_GT(after.Count(w / 2, h / 4, w, h / 2, hpFill), 100) << "the plate's HP bar over the monster";

    // 310 ticks of 0.1 s make 31 s, just past the 30 s limit. The coarse step is enough because
    // only the end state is looked at.
    for (int i = 0; i < 310; ++i) engine::Engine::Tick(0.1);
    Shot later = Take(*backend, "monster-later");
    ASSERT_NE(later.surface, nullptr);
    EXPECT_EQ(later.Count(0, 0, w, h, hpFill), 0) << "the plate hides 30 s after the hit";
}

}  // namespace
