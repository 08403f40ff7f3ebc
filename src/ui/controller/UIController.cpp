/*
 * Keeps the stack of open screens, top at the back, and runs their opening and closing. Open
 * reuses a screen from the stack or the pool, or builds one from a cached template, then pushes,
 * initializes and animates it. CloseSequence takes a screen off the stack first, lets it play its
 * close and pools it if it is reusable. Screens are held by handles that turn empty on
 * destruction, so the lists are pruned before use and handles are tested again after waits.
 */
#include "ui/controller/UIController.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Common::Controller {

using Zelk::Common::Data::PopupData;
using Zelk::Common::Data::UIData;
using Zelk::Common::Extension::UIExtension;
using Zelk::Common::UI::TooltipData;

// Drops the handles of destroyed screens; the order of the others, and so the stack order, is
// kept.
void UIController::Prune() {
    uiList.erase(std::remove_if(uiList.begin(), uiList.end(), [](const auto& h) { return !h; }), uiList.end());
    uiPool.erase(std::remove_if(uiPool.begin(), uiPool.end(), [](const auto& h) { return !h; }), uiPool.end());
}

std::vector<engine::Handle<UIController::UIBase>>& UIController::UIList() {
    Prune();
    return uiList;
}

float UIController::CanvasWidth() const {
    if (auto* rect = canvasTransform.Get()) return rect->Size().x;
    return engine::Canvas::ScreenSize().x;
}

float UIController::CanvasHeight() const {
    if (auto* rect = canvasTransform.Get()) return rect->Size().y;
    return engine::Canvas::ScreenSize().y;
}

bool UIController::AnyActiveUI() {
    Prune();
    // The lowest _minStackCount screens do not count: with 1, a single screen gives false, and two
    // give true if the top one is active.
    return static_cast<int>(uiList.size()) > _minStackCount && uiList.back()->gameObject().ActiveSelf();
}

UIController::UIBase* UIController::Peek() {
    Prune();
    return uiList.empty() ? nullptr : uiList.back().Get();
}

void UIController::SetBlur(bool on) {
    if (auto* b = blur.Get()) b->SetOn(on);
}

// The blur canvas takes precedence, then the record's own parent, then the popup root for popups
// and tooltips or the view root for the rest. With no parent found the screen stays where it is.
void UIController::Reparent(UIBase& ui, const UIData& data) {
    engine::GameObject* parent = nullptr;
    if (data.IsBlurOnUI) {
        parent = blurOnUICanvas.Get();
        SetBlur(true);
    } else {
        const bool popup = dynamic_cast<const PopupData*>(&data) != nullptr || dynamic_cast<const TooltipData*>(&data) != nullptr;
        parent = popup ? _popupRoot.Get() : _viewRoot.Get();
        if (data.parent) parent = data.parent.Get();
    }
    if (parent == nullptr) return;
    ui.gameObject().SetParent(parent);
    // A screen moved back to the top is drawn above its siblings again.
    ui.gameObject().SetAsLastSibling();
}

std::vector<Zelk::Common::DataSet::UIAnimationInfo> UIController::GetUIAnimationInfos(const UIBase& ui) {
    // Loaded on first use. If loading fails, a default set takes its place, so later calls do not
    // try again until Reset.
    if (!UIAnimationSet) {
        UIAnimationSet = Zelk::Common::DataSet::UIAnimationSet::Load();
        if (!UIAnimationSet) UIAnimationSet.emplace();
    }
    // A screen without a record gets the common set.
    const bool fullscreen =
        ui.UIData != nullptr && ui.UIData->UIAnimationType == Zelk::Common::Data::Enums::UIAnimationType::Nothing;
    return fullscreen ? UIAnimationSet->fullscreenSet : UIAnimationSet->commonSet;
}

void UIController::Reset() { UIAnimationSet = Zelk::Common::DataSet::UIAnimationSet::Load(); }

std::size_t UIController::CachedPrefabCount() const {
    std::lock_guard lock(prefabsLock_);
    return _prefabs.size();
}

UIController::TemplatePtr UIController::CachedPrefab(const std::string& path) const {
    std::lock_guard lock(prefabsLock_);
    auto found = _prefabs.find(path);
    return found == _prefabs.end() ? nullptr : found->second;
}

UIController::TemplatePtr UIController::CachePrefab(const std::string& path, TemplatePtr loaded) {
    std::lock_guard lock(prefabsLock_);
    // emplace keeps an existing entry and returns it, so two loads of one path end up with the
    // same template.
    return _prefabs.emplace(path, std::move(loaded)).first->second;
}

// The lock is not held while loading, so two callers may load the same path at once; CachePrefab
// settles which result is kept. A failed load is not cached, and the next call tries again.
engine::Task<UIController::TemplatePtr> UIController::GetPrefab(UIDataPtr data) {
    const std::string path = data->PrefabPath();
    TemplatePtr found = CachedPrefab(path);
    if (!found) {
        auto loadedPending = engine::Resources::LoadTemplateAsync(path);
        TemplatePtr loaded = co_await loadedPending;
        // A load that finished first keeps its entry.
        if (loaded) found = CachePrefab(path, std::move(loaded));
    }
    co_return found;
}

// Has three outcomes: topAlready set with an empty handle, a screen already removed from its list,
// or an empty handle alone, which tells Open to build a new one.
engine::Handle<UIController::UIBase> UIController::TakeForOpen(const UIData& data, bool& topAlready) {
    topAlready = false;
    Prune();
    if (data.IsUnique) {
        // Nothing is opened in this case, and Open returns the empty handle, which its callers
        // have to allow for.
        if (!uiList.empty() && uiList.back()->UIData && uiList.back()->UIData->UIType == data.UIType) {
            topAlready = true;
            return {};
        }
        for (auto it = uiList.begin(); it != uiList.end(); ++it) {
            if ((*it)->UIData && (*it)->UIData->UIType == data.UIType) {
                engine::Handle<UIBase> moved = *it;
                // Removed here because PushScreen adds it again at the top: A, B, C with B
                // requested becomes A, C, B.
                uiList.erase(it);
                return moved;
            }
        }
    }
    // Reached only if no open unique screen matched, so an open one is moved before a pooled one
    // is considered.
    if (data.IsReusable) {
        for (auto it = uiPool.begin(); it != uiPool.end(); ++it) {
            if ((*it)->UIData && (*it)->UIData->UIType == data.UIType) {
                engine::Handle<UIBase> pooled = *it;
                uiPool.erase(it);
                pooled->gameObject().SetActive(true);
                return pooled;
            }
        }
    }
    return {};
}

engine::Handle<UIController::UIBase> UIController::InstantiateScreen(const TemplatePtr& prefab, const UIData& data) {
    if (!prefab) throw std::runtime_error(fmt::format("no screen template at {}", data.PrefabPath()));
    engine::GameObject& made = prefab->Instantiate(nullptr);
    auto* screen = made.GetComponent<UIBase>();
    if (screen == nullptr) {
        // Removes the useless instance, so that a failed open leaves no stray object behind.
        engine::Destroy(made);
        throw std::runtime_error(fmt::format("the template at {} has no screen", data.PrefabPath()));
    }
    return engine::Handle<UIBase>(screen);
}

void UIController::PushScreen(const engine::Handle<UIBase>& ui, const UIData& data) {
    // The screen may have been destroyed during the awaited OnCreate.
    if (!ui) throw std::runtime_error("the screen was destroyed while it was being opened");
    Reparent(*ui, data);
    // Pruned before the push so that the announced depth counts living screens only.
    Prune();
    uiList.push_back(ui);
    OnUIStackChange.Invoke(static_cast<int>(uiList.size()));
}

engine::Task<engine::Handle<UIController::UIBase>> UIController::Open(UIDataPtr data) {
    if (!data) throw std::invalid_argument("UIController.Open without a record");
    bool topAlready = false;
    engine::Handle<UIBase> ui = TakeForOpen(*data, topAlready);
    if (!topAlready) {
        if (!ui) {
            auto prefabPending = UIExtension::SafeTask(GetPrefab(data));
            TemplatePtr prefab = co_await prefabPending;
            ui = InstantiateScreen(prefab, *data);
            {
                auto pending = UIExtension::SafeTask([ui] { return ui->OnCreate(); });
                co_await pending;
            }
        }
        // Pushed before Initialize so that the screen already has its parent there; TooltipBase,
        // for one, looks for the canvas among its parents.
        PushScreen(ui, *data);
        {
            auto pending = UIExtension::SafeTask([ui, data] { return ui->Initialize(data); });
            co_await pending;
        }
        co_await engine::NextFixedStep();
        co_await engine::EndOfFrame();
        // Tested again because the screen can be destroyed during the two waits above.
        if (!ui) throw std::runtime_error("the screen was destroyed while it was being opened");
        co_await ui->Open();
    }
    co_return ui;
}

engine::Task<engine::Handle<UIController::UIBase>> UIController::Open(Zelk::Common::Data::UIType uiType) {
    return Open(std::make_shared<UIData>(uiType));
}

engine::Task<engine::Handle<UIController::UIBase>> UIController::OpenPopup(Zelk::Common::Data::UIType uiType,
                                                                           Zelk::Common::Data::UIEntity entity) {
    return Open(std::make_shared<PopupData>(uiType, entity));
}

// Puts an existing screen on the stack without reparenting it, playing its open tween or raising
// OnUIStackChange. The result is the top after pruning.
engine::Task<engine::Handle<UIController::UIBase>> UIController::Push(UIDataPtr data, engine::Handle<UIBase> ui) {
    {
        auto pending = UIExtension::SafeTask([ui, data] { return ui->Initialize(data); });
        co_await pending;
    }
    if (ui) uiList.push_back(ui);
    Prune();
    engine::Handle<UIBase> top;
    if (!uiList.empty()) top = uiList.back();
    co_return top;
}

engine::Task<void> UIController::Close(engine::Handle<UIBase> ui) { return CloseSequence(std::move(ui), false); }

engine::Task<void> UIController::WaitForFixedUpdateClose(engine::Handle<UIBase> ui) {
    return CloseSequence(std::move(ui), true);
}

// The returned task is already complete while the close is still running, so awaiting it does not
// wait for the screen to go.
engine::Task<void> UIController::Close() {
    if (UIBase* top = Peek()) engine::FireAndForget(Close(engine::Handle<UIBase>(top)), "UIController.Close");
    return engine::CompletedTask();
}

engine::Task<void> UIController::CloseSequence(engine::Handle<UIBase> ui, bool waitFixedStep) {
    Prune();
    // A screen that is not on the stack is ignored, so a repeated request for one already being
    // closed ends here.
    if (!ui || std::find(uiList.begin(), uiList.end(), ui) == uiList.end()) co_return;
    auto shouldClosePending = UIExtension::SafeTask(ui->ShouldCloseUI());
    const bool shouldClose = co_await shouldClosePending;
    if (!shouldClose || !ui) co_return;
    // Searched anew because the list may have changed while ShouldCloseUI was awaited.
    auto found = std::find(uiList.begin(), uiList.end(), ui);
    if (found == uiList.end()) co_return;  // closed by someone else meanwhile
    // Must come before ui->Close(), which hands a screen that is still on top back to this
    // controller.
    uiList.erase(found);
    Prune();
    OnUIStackChange.Invoke(static_cast<int>(uiList.size()));
    engine::Handle<UIBase> returning = uiList.empty() ? engine::Handle<UIBase>() : uiList.back();
    if (returning) {
        auto pending = UIExtension::SafeTask([returning] { return returning->OnBeginReturn(); });
        co_await pending;
    }
    if (waitFixedStep) {
        co_await engine::NextFixedStep();
        co_await engine::EndOfFrame();
    }
    if (ui && ui->UIData && ui->UIData->IsBlurOnUI) SetBlur(false);
    if (ui) co_await ui->Close();
    // Runs after the close has finished, so the default OnEndReturn gives the screen below its
    // input back only then.
    if (returning) {
        auto pending = UIExtension::SafeTask([returning] { return returning->OnEndReturn(); });
        co_await pending;
    }
    // CloseCurrent left the reusable screen alive; it waits here inactive until TakeForOpen
    // activates it again.
    if (ui && ui->IsReusable()) {
        uiPool.push_back(ui);
        ui->gameObject().SetActive(false);
    }
}

// Calls CloseCurrent on the screens directly, so ShouldCloseUI is not asked and the close
// sequences overlap.
engine::Task<void> UIController::CloseAll() {
    Prune();
    if (uiList.empty()) co_return;
    std::vector<engine::Task<void>> closes;
    auto closeOne = [](engine::Handle<UIBase> screen) {
        return UIExtension::SafeTask([screen] { return screen->CloseCurrent(false); });
    };
    if (_minStackCount <= 0) {
        // Iterates over a copy, since a screen's hooks can change the stack while the closes are
        // being started.
        const auto screens = uiList;
        for (const auto& screen : screens) closes.push_back(closeOne(screen));
        uiList.clear();
        SetBlur(false);
        OnUIStackChange.Invoke(0);
        {
            auto pending = engine::WhenAll(std::move(closes));
            co_await pending;
        }
        co_return;
    }
    // Five screens with _minStackCount 2 give a depth of 3: the top three close and the one at
    // index 1 becomes the top.
    const int depth = static_cast<int>(uiList.size()) - _minStackCount;
    if (depth <= 0) co_return;
    engine::Handle<UIBase> kept = uiList[static_cast<size_t>(_minStackCount - 1)];
    {
        auto pending = UIExtension::SafeTask([kept] { return kept->OnBeginReturn(); });
        co_await pending;
    }
    // The list can have shrunk during the wait above, hence the second condition.
    for (int i = 0; i < depth && !uiList.empty(); ++i) {
        engine::Handle<UIBase> top = uiList.back();
        uiList.pop_back();
        closes.push_back(closeOne(top));
    }
    SetBlur(false);
    OnUIStackChange.Invoke(static_cast<int>(uiList.size()));
    {
        auto pending = engine::WhenAll(std::move(closes));
        co_await pending;
    }
    {
        // The kept screen gets its second hook only after all closes are done.
        auto pending = UIExtension::SafeTask([kept] { return kept->OnEndReturn(); });
        co_await pending;
    }
}

}  // namespace Zelk::Common::Controller
