#pragma once
// Tabs whose open state lives in the user-data store: at most one open at a time; each tab's
// contents fade in when it opens and out (then hide) when it closes.

#include <vector>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "ui/tween/SequenceInfo.hpp"

namespace Zelk {

class TabObject : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> activeImage;
    engine::Handle<engine::Image> deactiveIcon;
    engine::Handle<engine::Image> activeIcon;
    int index = 0;

    void Initialize(int value) { index = value; }
    void SetActive(bool value);

protected:
    engine::Task<void> Start() override;
};

class TabView : public engine::Component {
public:
    enum class TabType : int32_t { Quest = 0, Party = 1 };

    std::vector<engine::Handle<TabObject>> tabObjects;
    std::vector<engine::Handle<UIAnim_TabContents>> contents;

    void OnUpdateTabActive(const Zelk::Common::Manager::DataManager::TabMap& tabs);

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    void ShowContent(size_t i, bool shown);
    engine::Subscription subscription_;
};

}  // namespace Zelk
