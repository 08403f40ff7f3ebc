// The item grid over 500 inventory items (a 500-slot category, every slot filled): a whole
// SetData (records rebuilt, the visible rows redrawn), and a frame of a grid scrolled a little
// every frame with its rows recycled and drawn by the headless backend. The counter "views"
// reports how many row views the list ever made (the visible rows + 2 at most).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Scroller.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "screens/items/InventoryContent.hpp"

namespace {

using Zelk::Scene::Play::UI::InventoryContent;

// Grid sets up a session with one full category and an object tree of canvas, grid and list around
// a Scroller, and both benchmarks drive the InventoryContent on it. One calls Fill inside the
// timed loop; the other fills once, then moves the scroll position and ticks the engine. The
// constructor resets the engine before creating any object and installs the session before the
// components see their first frame. The destructor resets the singletons, which would otherwise
// keep this data for the next benchmark.
constexpr int kItems = 500;
constexpr float kViewport = 600;

struct Grid {
    Grid() {
        engine::Engine::ResetForTests();
        engine::Resources::SetRoot(ZELK_BENCH_RESOURCES);
        engine::Canvas::SetScreenSize(1280, 720);
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        Zelk::Common::Manager::DataManager::Instance()->LoadMetalColor();
        auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        auto potion = std::make_shared<Zelk::Network::MetaData::ItemType>();
        potion->id = 100;
        potion->itemCategory = 0;
        potion->thumbnailResource = "potion";
        loader.itemTypes = {{potion}};
        auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        Rpg::Network::Data::ItemCategoryInventoryData inventory;
        inventory.maxSlotCount = kItems;
        for (int i = 0; i < kItems; ++i) {
            Zelk::Network::Data::ZelkItemData item;
            item.itemId = i + 1;
            item.itemTypeId = 100;
            // Amounts run from 1 to 99 and start over, never reaching 0: i = 98 gives 99 and i =
            // 99 gives 1.
            item.amount = i % 99 + 1;
            item.grade = i % 4;
            inventory.items.insert_or_assign(i, item);
        }
        login->inventory.insert_or_assign(0, inventory);
        SessionManager::Instance()->SetSession(login);

        auto& canvas = engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        auto& go = engine::GameObject::Create("Grid", &canvas.gameObject());
        auto& listGo = engine::GameObject::Create("List", &go);
        auto& rt = listGo.AddComponent<engine::RectTransform>();
        rt.sizeDelta = engine::Vector2(940, kViewport);
        auto& scroller = listGo.AddComponent<engine::Scroller>();
        grid = &go.AddComponent<InventoryContent>();
        // Set before the first tick, so the content has its list when that frame runs.
        grid->scrollList = scroller;
        engine::Engine::Tick(0.02);
    }
    ~Grid() {
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Engine::ResetForTests();
    }
    void Fill() { grid->SetData(Rpg::Network::Data::ItemCategory::CONSUMABLE, nullptr, nullptr, std::nullopt, true); }

    // Points at a component created through its GameObject; Grid doesn't delete it, and it must
    // not be used after the engine reset in the destructor.
    InventoryContent* grid = nullptr;
};

void BM_GridSetData500(benchmark::State& state) {
    Grid g;
    for (auto _ : state) {
        g.Fill();
        benchmark::DoNotOptimize(g.grid->datas.data());
    }
    state.counters["views"] = g.grid->scrollList->CreatedViews();
}
BENCHMARK(BM_GridSetData500)->Unit(benchmark::kMillisecond);

void BM_GridScrolledFrame500(benchmark::State& state) {
    Grid g;
    // Filled outside the loop, so the frames measure scrolling and not the rebuild of the records.
    g.Fill();
    auto& list = *g.grid->scrollList;
    float position = 0;
    for (auto _ : state) {
        position += 37;
        // Back to the top once past the end: with a scroll size of 1000 the position climbs to 27
        // x 37 = 999, and the next step, 1036, becomes 0.
        if (position > list.ScrollSize()) position = 0;
        list.SetScrollPosition(position);
        engine::Engine::Tick(0.016);
    }
    // Whole rows that fit, plus one for a partly shown row: a cell height of 100 gives 600 / 100 +
    // 1 = 7, and the reported bound is then 9.
    const int visibleRows = static_cast<int>(kViewport / g.grid->cellSize.y) + 1;
    state.counters["views"] = list.CreatedViews();
    state.counters["visibleRowsPlus2"] = visibleRows + 2;
}
BENCHMARK(BM_GridScrolledFrame500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
