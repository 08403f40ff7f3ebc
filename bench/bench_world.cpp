// The cost of the world queries and of drawing the world: a box cast and an overlap among
// many colliders, and one headless frame of many sprites seen by one camera (the triangles
// worked out and recorded, nothing rasterised).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/render/HeadlessBackend.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/world/Physics2D.hpp"
#include "engine/world/Transform.hpp"

namespace {

// Lays the walls out in rows of 50, two units apart: wall 123 is in column 23 of row 2, at (46,
// 4). A larger count only adds rows further up.
void Colliders(int count) {
    for (int i = 0; i < count; ++i) {
        auto& go = engine::GameObject::Create("Wall");
        auto& t = engine::Transform::Of(go);
        t.localPosition = {static_cast<float>(i % 50) * 2.0f, static_cast<float>(i / 50) * 2.0f, 0};
        t.layer = engine::Layers::kCollider;
        go.AddComponent<engine::BoxCollider2D>();
    }
}

// The cast box sweeps x from 0 to 1.3 and y from 0.5 to 1.5 whatever the count, so the runs with
// 100 and 1000 walls differ mainly in how many distant colliders there are.
void BM_BoxCast(benchmark::State& state) {
    engine::Engine::ResetForTests();
    Colliders(static_cast<int>(state.range(0)));
    const uint32_t mask = engine::Layers::GetMask({"Collider"});
    for (auto _ : state) {
        auto hits = engine::Physics2D::BoxCastAll({0.5f, 1}, {1, 1}, 0, {1, 0}, 0.3f, mask);
        // Keeps the compiler from dropping a query whose result is otherwise unused.
        benchmark::DoNotOptimize(hits);
        auto found = engine::Physics2D::OverlapBox({0.5f, 1.3f}, {1, 1}, 0, mask);
        benchmark::DoNotOptimize(found);
    }
    // The library may call this function several times, so walls left behind would add to the next
    // run's count.
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_BoxCast)->Arg(100)->Arg(1000);

void BM_HeadlessWorldFrame(benchmark::State& state) {
    engine::Engine::ResetForTests();
    engine::BackendOptions options;
    options.width = 1280;
    options.height = 720;
    engine::HeadlessBackend backend(options);
    engine::BackendHost host(backend);
    auto& eye = engine::GameObject::Create("Camera");
    engine::Transform::Of(eye).localPosition = {25, 25, -10};
    eye.AddComponent<engine::Camera>().orthographicSize = 12;
    engine::SpriteFrame frame;
    frame.key = "Sprites/part";
    frame.pixelSize = {64, 64};
    for (int i = 0; i < state.range(0); ++i) {
        auto& go = engine::GameObject::Create("Part");
        // Rows of 40, with depth, angle and sorting order varied: sprite 100 is at (20, 2, 2),
        // turned by 100 and with sorting order 0. Many sprites share a sorting order.
        engine::Transform::Of(go).localPosition = {static_cast<float>(i % 40), static_cast<float>(i / 40), static_cast<float>(i % 7)};
        engine::Transform::Of(go).SetLocalEulerAngles({0, 0, static_cast<float>(i)});
        auto& r = go.AddComponent<engine::SpriteRenderer>();
        r.sprite = frame;
        r.sortingOrder = i % 5;
    }
    // The scene is built before the loop, so only the frames are timed.
    for (auto _ : state) engine::Engine::Tick();
    // Runs while the host and backend still exist, since they are destroyed when the function
    // returns.
    engine::Engine::ResetForTests();
}
BENCHMARK(BM_HeadlessWorldFrame)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
