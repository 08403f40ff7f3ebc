// The cost of one frame of the engine's loop: with many active components of which a tenth
// have frame hooks, with hook-less components alone, and with many running tweens. Each
// reports the allocations of a steady frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Tween.hpp"

namespace {
std::atomic<long> allocations{0};
}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

class Spinner : public engine::Component {
public:
    std::uint64_t frames = 0;

protected:
    void Update() override { ++frames; }
    void LateUpdate() override { benchmark::DoNotOptimize(frames); }
};

class Plain : public engine::Component {};

// `count` components, ten to an object in small trees as screens and world objects are;
// every `hookedEvery`-th is a Spinner (0: none).
void Populate(std::int64_t count, std::int64_t hookedEvery) {
    for (std::int64_t i = 0; i < count / 10; ++i) {
        auto& root = engine::GameObject::Create("object");
        for (int c = 0; c < 10; ++c) {
            auto& holder = c == 0 ? root : engine::GameObject::Create("part", &root);
            if (hookedEvery > 0 && (i * 10 + c) % hookedEvery == 0) {
                holder.AddComponent<Spinner>();
            } else {
                holder.AddComponent<Plain>();
            }
        }
    }
}

void RunFrames(benchmark::State& state, std::int64_t perComponentOf) {
    engine::Engine::Tick(0.02);  // starts them all (with a fixed step)
    engine::Engine::Tick(0.016);
    const long before = allocations.load();
    for (auto _ : state) engine::Engine::Tick(0.016);
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / frames;
    if (perComponentOf > 0) {
        state.counters["per_component"] = benchmark::Counter(static_cast<double>(perComponentOf),
                                                             benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
    }
    engine::Engine::ResetForTests();
}

void BM_FrameWithActiveComponents(benchmark::State& state) {
    engine::Engine::ResetForTests();
    Populate(state.range(0), 10);
    RunFrames(state, state.range(0));
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Hook-less components only: what they add to an otherwise empty frame (0: the empty frame).
void BM_FrameWithHooklessComponents(benchmark::State& state) {
    engine::Engine::ResetForTests();
    Populate(state.range(0), 0);
    RunFrames(state, 0);
}
BENCHMARK(BM_FrameWithHooklessComponents)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
    RunFrames(state, 0);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
