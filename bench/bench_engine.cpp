// The cost of one frame of the engine's loop: with many active components, and with many
// running tweens.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Tween.hpp"

namespace {

class Spinner : public engine::Component {
public:
    std::uint64_t frames = 0;

protected:
    void Update() override { ++frames; }
    void LateUpdate() override { benchmark::DoNotOptimize(frames); }
};

void BM_FrameWithActiveComponents(benchmark::State& state) {
    engine::Engine::ResetForTests();
    const auto count = state.range(0);
    // Ten components to an object, objects in small trees, as screens and world objects are.
    for (std::int64_t i = 0; i < count / 10; ++i) {
        auto& root = engine::GameObject::Create("object");
        for (int c = 0; c < 10; ++c) {
            auto& holder = c == 0 ? root : engine::GameObject::Create("part", &root);
            holder.AddComponent<Spinner>();
        }
    }
    engine::Engine::Tick(0.016);  // starts them all
    for (auto _ : state) engine::Engine::Tick(0.016);
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithRunningTweens(benchmark::State& state) {
    engine::Engine::ResetForTests();
    const auto count = state.range(0);
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    for (std::int64_t i = 0; i < count; ++i) {
        float* v = &values[static_cast<std::size_t>(i)];
        engine::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0 + static_cast<double>(i % 7) / 10)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) engine::Engine::Tick(0.016);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
