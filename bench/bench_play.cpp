// The play scene's costs: decoding and spawning a room-enter record of 500 members, and one
// frame (frame, fixed and late steps) with 500 members moving.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "foundation/DataNotificationManager.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "play/camera/FollowCamera.hpp"
#include "play/controller/MemberTemplates.hpp"
#include "play/controller/PlayScene.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/net/PlaySend.hpp"

namespace {

namespace D = Rpg::Network::Data;
using Zelk::Network::Data::ZelkRoomDetailData;

// Builds a synthetic room record, encodes it, and plays it into a freshly made scene as if it had
// just arrived. MakeScene must come before Enter, which decodes the bytes and announces the record
// through the notification manager. One benchmark times Enter alone on a new scene per iteration;
// the other enters once and times the frames that follow.
std::shared_ptr<D::MoveData> Move(int index, int i, bool moving) {
    auto m = std::make_shared<D::MoveData>();
    m->playerIndex = index;
    // Offset and modulo keep positions inside the 1000000 x 600000 room: baseX stays within 10000
    // to 989999 and baseZ within 10000 to 589999. For i = 10 they are 27770 and 19130.
    m->baseX = 10000 + (i * 1777) % 980000;
    m->baseZ = 10000 + (i * 913) % 580000;
    m->moveX = moving ? ((i % 7) - 3) * 3000 : 0;
    m->moveZ = moving ? ((i % 5) - 2) * 3000 : 0;
    return m;
}

// 100 players, 300 monsters, 50 objects and 50 items, all players and monsters moving.
ZelkRoomDetailData Room500() {
    // Game indices run on across the four lists without gap or duplicate: players 1 to 100,
    // monsters 101 to 400, objects 401 to 450, items 451 to 500. A myIndex of 1 is thus the first
    // player.
    ZelkRoomDetailData room;
    room.mapId = 2;
    room.myIndex = 1;
    room.mapTheme = 1;
    room.width = 1000000;
    room.height = 600000;
    int index = 1;
    for (int i = 0; i < 100; ++i, ++index) {
        Zelk::Network::Data::ZelkUserRoomMemberData u;
        u.gameIndex = index;
        u.name = "player" + std::to_string(i);
        u.move = Move(index, i, true);
        room.userList.push_back(u);
    }
    for (int i = 0; i < 300; ++i, ++index) {
        D::MonsterRoomMemberData m;
        m.gameIndex = index;
        m.monsterTypeId = 1;
        m.move = Move(index, i, true);
        room.monsterList.push_back(m);
    }
    for (int i = 0; i < 50; ++i, ++index) {
        D::ObjectRoomMemberData o;
        o.gameIndex = index;
        room.objectList.push_back(o);
    }
    for (int i = 0; i < 50; ++i, ++index) {
        D::ItemRoomMemberData it;
        it.gameIndex = index;
        it.monsterGameIndex = -1;
        room.itemList.push_back(it);
    }
    return room;
}

void MakeScene() {
    engine::Engine::ResetForTests();
    spdlog::set_level(spdlog::level::err);  // members without a sound player or HUD only warn
    Zelk::Scene::Play::PlaySend::SetSinkForTests([](const Zelk::Scene::Play::PlaySend::Sent&) {});
    Zelk::Scene::Play::RegisterMemberTemplates();
    auto& root = engine::GameObject::Create("PlayScene");
    auto& members = engine::GameObject::Create("RoomMembers");
    auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
    auto monster = std::make_shared<Zelk::Network::MetaData::MonsterType>();
    monster->id = 1;
    // The type's id of 1 is the monsterTypeId that the monsters of Room500 carry.
    loader.monsterTypes.emplace({monster});
    auto& scene = root.AddComponent<Zelk::Scene::Play::Controller::PlayScene>();
    scene.roomMemberRoot = &members;
}

// No frame runs between MakeScene and this call, so the scene has to be listening as soon as its
// component is added.
void Enter(const std::vector<uint8_t>& body) {
    auto record = std::make_shared<ZelkRoomDetailData>(Zelk::Network::ByteConverter::GetObject<ZelkRoomDetailData>(body));
    Quorlo::Common::DataNotificationManager<ZelkRoomDetailData>::GetInstance()->Notify(10001, record);
}

void BM_DecodeAndSpawnRoomOf500(benchmark::State& state) {
    const auto body = Zelk::Network::ByteConverter::ToByteArray(Room500(), true);
    for (auto _ : state) {
        state.PauseTiming();
        // Rebuilding the scene with the timer paused lets each iteration spawn into an empty world
        // and keeps the removal of the previous members out of the time.
        MakeScene();
        state.ResumeTiming();
        Enter(body);
        benchmark::DoNotOptimize(Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance()->MemberCount());
    }
    state.counters["bytes"] = static_cast<double>(body.size());
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_DecodeAndSpawnRoomOf500)->Unit(benchmark::kMillisecond);

void BM_FrameWith500MovingMembers(benchmark::State& state) {
    MakeScene();
    Enter(Zelk::Network::ByteConverter::ToByteArray(Room500(), true));
    // An untimed first frame keeps one-time start work out of the loop; the timed frames then each
    // continue from the state the last one left.
    engine::Engine::Tick(0.02);
    for (auto _ : state) {
        engine::Engine::Tick(0.02);  // one frame with exactly one fixed step
    }
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FrameWith500MovingMembers)->Unit(benchmark::kMillisecond);

}  // namespace

// Takes the steps of BENCHMARK_MAIN by hand, without its check that stops on unrecognized
// arguments.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
