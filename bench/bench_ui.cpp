// The UI framework's costs: opening and closing a modal dialog with its animation (frames of
// 20 ms until the close has finished; the open and close tweens take 0.2 s each with the
// packaged animation set), and one frame with a stack of five open dialogs, laid out and drawn
// by the headless backend.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/Resources.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/render/Backend.hpp"
#include "engine/render/BackendHost.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/modal/ModalUIData.hpp"
#include "ui/templates/UIRoot.hpp"
#include "ui/templates/UITemplates.hpp"

namespace {

using Zelk::Common::Data::UIType;
using Zelk::Common::Extension::UIExtension;

// Starts each benchmark from a reset engine with the packaged texts, a 1280 by 720 canvas and a
// newly built UI root, and resets the engine again at the end so that nothing carries over to the
// next run.
struct Scene {
    Scene() {
        engine::Engine::ResetForTests();
        engine::Resources::SetRoot(ZELK_BENCH_RESOURCES);
        engine::Localization::ResetToPackaged();
        engine::Canvas::SetScreenSize(1280, 720);
        Zelk::Common::UI::Templates::RegisterUITemplates();
        ui = Zelk::Common::UI::Templates::BuildUIRoot();
        engine::Engine::Tick(0.02);
    }
    ~Scene() { engine::Engine::ResetForTests(); }
    // Ticks the engine until the task completes and returns the number of frames used: 0 if it was
    // already complete. The limit of 1000 frames, 20 s of engine time, keeps a task that never
    // finishes from hanging the benchmark.
    template <class T>
    static int RunToEnd(const engine::Task<T>& task) {
        int frames = 0;
        while (!task.IsCompleted() && frames < 1000) {
            engine::Engine::Tick(0.02);
            ++frames;
        }
        return frames;
    }
    Zelk::Common::UI::Templates::UIRoot ui;
};

void BM_OpenAndCloseModalPopup(benchmark::State& state) {
    Scene scene;
    long frames = 0;
    for (auto _ : state) {
        // The opening must run to its end first, because Close takes the dialog from its result.
        auto opening = UIExtension::Open(std::make_shared<Zelk::ModalUIData>());
        frames += Scene::RunToEnd(opening);
        auto closing = scene.ui.controller->Close(opening.Result());
        frames += Scene::RunToEnd(closing);
        // Ticking here keeps the destroy's cost in the iteration that caused it.
        engine::Engine::Tick(0.02);  // the destroy at the end of the frame
        ++frames;
    }
    // kAvgIterations divides the total by the iteration count, so 230 frames over 10 iterations
    // are reported as 23.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenAndCloseModalPopup)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFiveOpenScreens(benchmark::State& state) {
    Scene scene;
    engine::BackendOptions options;
    auto backend = engine::CreateHeadlessBackend(options);
    // Locals are destroyed in reverse order, so the host goes before the backend it was built on,
    // and both go before the scene resets the engine.
    engine::BackendHost host(*backend);
    for (UIType type : {UIType::ModalPopup, UIType::InputModalPopup, UIType::InputNameModalPopup, UIType::GoodsModalPopup,
                        UIType::AmountModalPopup}) {
        std::shared_ptr<Zelk::ModalUIData> data;
        switch (type) {
            case UIType::InputModalPopup: data = std::make_shared<Zelk::InputModalUIData>(); break;
            case UIType::InputNameModalPopup: data = std::make_shared<Zelk::InputNameModalPopupData>(); break;
            case UIType::GoodsModalPopup: data = std::make_shared<Zelk::GoodsModalUIData>(); break;
            case UIType::AmountModalPopup: data = std::make_shared<Zelk::AmountModalUIData>(); break;
            default: data = std::make_shared<Zelk::ModalUIData>(); break;
        }
        // Each dialog finishes opening before the next starts, so no opening animation runs into
        // the timed loop.
        Scene::RunToEnd(UIExtension::Open(data));
    }
    // After SkipWithError the loop below runs no iterations, so a wrong number of dialogs gives an
    // error instead of a misleading time.
    if (scene.ui.controller->UIList().size() != 5) state.SkipWithError("the five screens did not open");
    for (auto _ : state) engine::Engine::Tick(0.02);
}
BENCHMARK(BM_FrameWithFiveOpenScreens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
