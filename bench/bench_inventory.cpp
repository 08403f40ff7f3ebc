// Opening the inventory window: the template instantiated, the character rendered, the seven
// worn slots filled and a 500-slot equipment category (every slot filled) laid into the grid,
// through the screen stack (the frames its opening takes included), then the window closed again
// outside the timing. Against the 16.7 ms of a frame: about 6.6 ms on the development machine.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/metadata/ResourceLoader.hpp"
#include "play/character/CharacterTemplates.hpp"
#include "screens/items/InventoryUI.hpp"
#include "screens/items/ItemScreenTemplates.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace {

// Stage builds a fixed world once per benchmark call: a clean engine, one item type, a session
// whose inventory and worn slots refer to that type, the window templates and the UI root. The
// benchmark then opens InventoryUI on it again and again, ticking the engine until the opening
// task completes, and closes the window with the timer paused so that the next opening doesn't
// find it still open. The shared singletons are reset first in the constructor and again in the
// destructor, so state doesn't carry over between runs.
constexpr int kItems = 500;
// Keys of the worn slots; key k gets a copy of inventory item k through at, which throws on a
// missing slot, so kItems can't go below 7.
constexpr int kParts[7] = {30000, 30003, 30004, 30005, 30006, 30001, 30002};

struct Stage {
    Stage() {
        engine::Engine::ResetForTests();
        engine::Resources::SetRoot(ZELK_BENCH_RESOURCES);
        engine::Canvas::SetScreenSize(1280, 720);
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        Zelk::Common::Manager::DataManager::Instance()->LoadMetalColor();
        auto& loader = engine::GameObject::Create("Loader").AddComponent<Zelk::Common::Controller::ResourceLoader>();
        auto gear = std::make_shared<Zelk::Network::MetaData::ItemType>();
        gear->id = 1201;
        gear->itemCategory = 1;
        gear->itemAttributes = {30003};
        loader.itemTypes = {{gear}};
        auto login = std::make_shared<Zelk::Network::Data::ZelkLoginData>();
        Rpg::Network::Data::ItemCategoryInventoryData inventory;
        inventory.maxSlotCount = kItems;
        for (int i = 0; i < kItems; ++i) {
            Zelk::Network::Data::ZelkItemData item;
            item.itemId = i + 1;
            item.slotId = i;
            item.itemTypeId = 1201;
            item.amount = 1;
            // Levels cycle through 1 to 5 and grades through 0 to 3, so neighbouring slots differ:
            // i = 7 gives level 3 and grade 3.
            item.level = 1 + i % 5;
            item.grade = i % 4;
            inventory.items.insert_or_assign(i, item);
        }
        for (int k = 0; k < 7; ++k) login->itemEquipments.insert_or_assign(kParts[k], inventory.items.at(k));
        // The key equals the itemCategory of the item type above.
        login->inventory.insert_or_assign(1, inventory);
        SessionManager::Instance()->SetSession(login);
        Zelk::Common::UI::Templates::RegisterUITemplates();
        Zelk::Scene::Play::RegisterCharacterTemplates();
        Zelk::ItemTemplates::RegisterItemInfoTemplates();
        Zelk::ItemTemplates::RegisterEquipmentTemplates();
        Zelk::ItemTemplates::RegisterInventoryTemplates();
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        engine::Engine::Tick(0.016);
    }
    ~Stage() {
        SessionManager::ResetForTests();
        Zelk::Common::Manager::DataManager::ResetForTests();
        engine::Engine::ResetForTests();
    }
    // Runs frames until the task completes, at most 200 of them or 3.2 s of engine time, so a task
    // that never ends can't hang the run. A task already complete costs no frame.
    template <class T>
    static void Finish(const T& task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) engine::Engine::Tick(0.016);
    }
    Zelk::Common::UI::Templates::UIRoot ui;
};

void BM_OpenInventoryWindow(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        auto opening = Zelk::Common::Extension::UIExtension::Open<InventoryUI>(std::make_shared<InventoryUIData>());
        Stage::Finish(opening);
        auto window = opening.Result();
        benchmark::DoNotOptimize(window.Get());
        state.PauseTiming();
        if (auto* w = window.Get()) {
            auto closing = w->Close();
            Stage::Finish(closing);
        }
        // One more untimed frame after the close, so work left over for it isn't charged to the
        // next opening.
        engine::Engine::Tick(0.016);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenInventoryWindow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
