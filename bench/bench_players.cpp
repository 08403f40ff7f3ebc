// One drawn frame of the play scene with 200 players in every part (the dog, body, arms,
// legs or a track, an add-on and a weapon), through the window backend (under a display)
// and the headless one.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "peer/server/WorldPeer.hpp"
#include "play/PlaySceneSetup.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"

namespace {

using Zelk::Network::Data::ZelkRoomDetailData;
using Zelk::Peer::WorldPeer;

// Fills the play scene with 200 dressed players and times its frames through either backend.
// Frame200Players sets up in a fixed order: backend and host, the scene and one frame, the item
// types, then the room record sent through the notification manager and one more frame. The timed
// loop runs only after the last player has been found with its parts; a missing display, backend
// or player ends in SkipWithError instead of a misleading time.
void InstallItemTypes() {
    std::ifstream in(std::filesystem::path(ZELK_BENCH_RESOURCES) / "../peer/data/EquipmentItemType.json");
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::shared_ptr<Zelk::Network::MetaData::ItemType>> types;
    for (const auto& row : rows) {
        auto t = std::make_shared<Zelk::Network::MetaData::ItemType>();
        t->id = row.value("id", 0);
        t->equipmentResource = row.value("equipmentResource", "");
        types.push_back(t);
    }
    engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>().itemTypes.emplace(types);
}

// The field with 200 players around the camera, the two sample outfits in turn.
std::shared_ptr<ZelkRoomDetailData> CrowdedField() {
    auto room = std::make_shared<ZelkRoomDetailData>(WorldPeer::Room(WorldPeer::kFieldMap, 5, "Rex", 500000, 300000));
    // Copied before the resize, which keeps just the first user. The room has to bring at least
    // two users, as i % 2 picks outfit 0 or 1.
    const auto outfits = room->userList;
    room->userList.resize(1);
    for (int i = 1; i < 200; ++i) {
        auto user = outfits[static_cast<std::size_t>(i % 2)];
        user.gameIndex = i + 1;
        user.id = 10000 + i;
        // Copying a user copies only the pointer, so each added player gets a MoveData of its own;
        // otherwise the writes below would land in a record shared by every player of that outfit.
        user.move = std::make_shared<Rpg::Network::Data::MoveData>(*user.move);
        user.move->playerIndex = user.gameIndex;
        // Twenty columns, 20000 apart in both directions: i = 45 is column 5, row 2, at baseX
        // 400000 and baseZ 240000.
        user.move->baseX = 300000 + (i % 20) * 20000;
        user.move->baseZ = 200000 + (i / 20) * 20000;
        room->userList.push_back(user);
    }
    return room;
}

void Frame200Players(benchmark::State& state, bool window) {
    engine::Engine::ResetForTests();
    if (window && (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    engine::Resources::SetRoot(ZELK_BENCH_RESOURCES);
    engine::BackendOptions options;
    options.window = window;
    options.width = 1280;
    options.height = 720;
    auto backend = window ? engine::CreateWindowBackend(options) : engine::CreateHeadlessBackend(options);
    if (!backend) {
        state.SkipWithError("no backend");
        return;
    }
    {
        // Destroyed at the end of this block, before the final engine reset and before the backend
        // it was given.
        engine::BackendHost host(*backend);
        Zelk::Scene::Play::RegisterPlayScene();
        engine::SceneManager::LoadScene("PlayScene");
        engine::Engine::Tick(0.016);
        // The item types are in place before the room is announced, so they are there when the
        // players are built.
        InstallItemTypes();
        Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, CrowdedField());
        engine::Engine::Tick(0.016);
        auto* registry = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance();
        auto* last = registry ? registry->GetMember<UserController>(200) : nullptr;
        // The last player added has i = 199 and so gameIndex 200; fewer than 5 parts would mean
        // timing players that are not fully dressed.
        if (last == nullptr || last->partsDic.size() < 5) {
            state.SkipWithError("the players were not built");
        } else {
            for (auto _ : state) engine::Engine::Tick(1.0 / 60);
        }
    }
    engine::Engine::ResetForTests();
}

void BM_FrameWith200PlayersHeadless(benchmark::State& state) { Frame200Players(state, false); }
void BM_FrameWith200PlayersWindow(benchmark::State& state) { Frame200Players(state, true); }
BENCHMARK(BM_FrameWith200PlayersHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWith200PlayersWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
