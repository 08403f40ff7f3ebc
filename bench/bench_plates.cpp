// One drawn frame of the play scene's world canvas with 200 player name plates, each following
// its own object, while damage numbers spawn at 100 a second (each floats and fades for about
// two seconds, so some 190 are alive at a time), through the window backend (under a display)
// and the headless one. A frame is one tick of 1/60 s: its time is to be read against the
// 16.7 ms a frame has at 60 frames a second.

#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Resources.hpp"
#include "engine/Scene.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/world/Transform.hpp"
#include "network/records/zelk/ZelkUserRoomMemberData.hpp"
#include "play/PlaySceneSetup.hpp"
#include "play/camera/FollowObject.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "play/ui/HpAnimatedText.hpp"
#include "screens/hud/UserHud.hpp"
#include "screens/hud/UserHudTemplate.hpp"

namespace {

using Zelk::Scene::Play::UI::HpAnimatedText;

constexpr int kPlates = 200;
constexpr double kNumbersPerSecond = 100;
constexpr double kFrame = 1.0 / 60;

// 200 plates over objects in a 20 x 10 grid around the camera.
bool MakePlates(engine::GameObject& canvas) {
    for (int i = 0; i < kPlates; ++i) {
        auto& target = engine::GameObject::Create("Stand-in " + std::to_string(i));
        engine::Transform::Of(target).localPosition = {-9.5f + static_cast<float>(i % 20), -4.5f + static_cast<float>(i / 20), 0};
        engine::GameObject* plate = engine::Resources::Instantiate(Zelk::Screens::Hud::UserHud::kPrefabPath, &canvas);
        if (plate == nullptr) return false;
        plate->GetOrAddComponent<Zelk::Scene::Play::FollowObject>().Init(&target, {0.0f, 1.5f});
        if (auto* hud = plate->GetComponent<Zelk::Screens::Hud::UserHud>()) {
            auto record = std::make_shared<Zelk::Network::Data::ZelkUserRoomMemberData>();
            record->id = 20000 + i;
            record->name = "Pup " + std::to_string(i);
            record->hp = 40 + i % 60;
            record->maxHp = 100;
            hud->SetData(record);
        }
    }
    return true;
}

void FramePlatesAndNumbers(benchmark::State& state, bool window) {
    engine::Engine::ResetForTests();
    if (window && (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY"))) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    engine::Resources::SetRoot(ZELK_BENCH_RESOURCES);
    engine::BackendOptions options;
    options.window = window;
    auto backend = window ? engine::CreateWindowBackend(options) : engine::CreateHeadlessBackend(options);
    if (!backend) {
        state.SkipWithError("no backend");
        return;
    }
    {
        engine::BackendHost host(*backend);
        Zelk::Scene::Play::RegisterPlayScene();
        engine::SceneManager::LoadScene("PlayScene");
        engine::Engine::Tick(kFrame);
        Zelk::Screens::Hud::RegisterUserHudTemplate();
        auto* hud = Zelk::Scene::Play::Controller::PlaySceneUIController::Instance();
        engine::GameObject* canvas = hud != nullptr ? hud->WorldCanvasTransform() : nullptr;
        if (canvas == nullptr || !MakePlates(*canvas)) {
            state.SkipWithError("the plates were not built");
        } else {
            double owed = 0;
            int spawned = 0;
            // Two seconds first, so that the numbers alive are as many as they stay.
            auto frame = [&] {
                owed += kNumbersPerSecond * kFrame;
                for (; owed >= 1; owed -= 1, ++spawned) {
                    engine::GameObject* number = engine::Resources::Instantiate(HpAnimatedText::kPrefabPath, canvas);
                    if (auto* text = number != nullptr ? number->GetComponent<HpAnimatedText>() : nullptr) {
                        text->Init(spawned % 8 == 7 ? 0 : 5 + spawned % 26, -9.5f + static_cast<float>(spawned % 20),
                                   -3.0f + static_cast<float>(spawned % 7), spawned % 5 == 4);
                    }
                }
                engine::Engine::Tick(kFrame);
            };
            for (int i = 0; i < 120; ++i) frame();
            for (auto _ : state) frame();
            state.counters["numbers"] = static_cast<double>(canvas->GetComponentsInChildren<HpAnimatedText>().size());
        }
    }
    engine::Engine::ResetForTests();
}

void BM_FrameWith200PlatesAndNumbersHeadless(benchmark::State& state) { FramePlatesAndNumbers(state, false); }
void BM_FrameWith200PlatesAndNumbersWindow(benchmark::State& state) { FramePlatesAndNumbers(state, true); }
BENCHMARK(BM_FrameWith200PlatesAndNumbersHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWith200PlatesAndNumbersWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
