#pragma once
// The scene's stack of open screens (index 0 the bottom). Every operation is a task on the
// main thread; the hooks of the screens are awaited through UIExtension::SafeTask, so a
// failing hook is logged and the sequence goes on.
//
//   auto ui = co_await UIController::Instance()->Open(std::make_shared<PopupData>(UIType::QuestPopup));
//   co_await UIController::Instance()->CloseAll();

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Resources.hpp"
#include "engine/ui/Blur.hpp"
#include "engine/ui/RectTransform.hpp"
#include "foundation/util/Singleton.hpp"
#include "ui/base/UIBase.hpp"
#include "ui/data/UIData.hpp"
#include "ui/dataset/UIAnimationSet.hpp"
#include "ui/dataset/UICommonDataSet.hpp"

namespace Zelk::Common::Controller {

class UIController : public Zelk::Common::Util::Singleton<UIController> {
public:
    using UIBase = Zelk::Common::UI::UIBase;
    using UIDataPtr = std::shared_ptr<Zelk::Common::Data::UIData>;
    using TemplatePtr = std::shared_ptr<const engine::Template>;

    engine::Event<> OnLastUIStack;
    engine::Event<int> OnUIStackChange;

    // Scene settings.
    std::optional<Zelk::Common::DataSet::UICommonDataSet> uiCommonDataSet;
    std::optional<Zelk::Common::DataSet::UIAnimationSet> UIAnimationSet;
    int _minStackCount = 0;
    engine::Handle<engine::GameObject> _viewRoot;
    engine::Handle<engine::GameObject> _popupRoot;
    engine::Handle<engine::GameObject> _topRoot;
    engine::Handle<engine::RectTransform> canvasTransform;
    engine::Handle<engine::GameObject> blurOnUICanvas;
    engine::Handle<engine::Blur> blur;

    // The stack itself; entries whose screen was destroyed are dropped as they are met.
    std::vector<engine::Handle<UIBase>>& UIList();
    float CanvasWidth() const;
    float CanvasHeight() const;
    engine::RectTransform* CanvasTransform() const { return canvasTransform.Get(); }
    engine::GameObject* ViewRoot() const { return _viewRoot.Get(); }
    engine::GameObject* PopupRoot() const { return _popupRoot.Get(); }
    engine::GameObject* TopRoot() const { return _topRoot.Get(); }
    bool AnyActiveUI();

    // The screen, or an empty handle when a screen of that type is already the top. Fails
    // when the template is missing.
    engine::Task<engine::Handle<UIBase>> Open(UIDataPtr data);
    engine::Task<engine::Handle<UIBase>> Open(Zelk::Common::Data::UIType uiType);
    engine::Task<engine::Handle<UIBase>> OpenPopup(Zelk::Common::Data::UIType uiType,
                                                   Zelk::Common::Data::UIEntity entity);
    engine::Task<engine::Handle<UIBase>> Push(UIDataPtr data, engine::Handle<UIBase> ui);
    engine::Task<void> Close(engine::Handle<UIBase> ui);
    // As Close, with one fixed step and the end of a frame after the return hook begins.
    engine::Task<void> WaitForFixedUpdateClose(engine::Handle<UIBase> ui);
    // Starts closing the top screen and completes at once.
    engine::Task<void> Close();
    engine::Task<void> CloseAll();

    UIBase* Peek();
    template <class T>
    T* GetUI(Zelk::Common::Data::UIType uiType) {
        for (auto& ui : UIList()) {
            if (ui && ui->UIData && ui->UIData->UIType == uiType) return dynamic_cast<T*>(ui.Get());
        }
        return nullptr;
    }
    std::vector<Zelk::Common::DataSet::UIAnimationInfo> GetUIAnimationInfos(const UIBase& ui);
    engine::Task<TemplatePtr> GetPrefab(UIDataPtr data);
    void Reset();

    // Templates loaded so far.
    std::size_t CachedPrefabCount() const;

private:
    engine::Task<void> CloseSequence(engine::Handle<UIBase> ui, bool waitFixedStep);
    void Prune();
    // The screen an open reuses (moved from deeper in the stack, or from the pool), if any.
    engine::Handle<UIBase> TakeForOpen(const Zelk::Common::Data::UIData& data, bool& topAlready);
    engine::Handle<UIBase> InstantiateScreen(const TemplatePtr& prefab, const Zelk::Common::Data::UIData& data);
    void PushScreen(const engine::Handle<UIBase>& ui, const Zelk::Common::Data::UIData& data);
    TemplatePtr CachedPrefab(const std::string& path) const;
    TemplatePtr CachePrefab(const std::string& path, TemplatePtr loaded);
    void Reparent(UIBase& ui, const Zelk::Common::Data::UIData& data);
    void SetBlur(bool on);

    mutable std::mutex prefabsLock_;
    std::map<std::string, TemplatePtr> _prefabs;
    std::vector<engine::Handle<UIBase>> uiList;
    std::vector<engine::Handle<UIBase>> uiPool;
};

}  // namespace Zelk::Common::Controller
