/*
 * Drives tab visuals from the open flags in the data store. A tab click only writes its index to
 * the store; the view listens for the store's update and then sets the icons and plays the
 * contents' intro or outro. Tabs and contents are matched by position in their two lists, and
 * Start runs one update by hand to show the initial state.
 */
#include "ui/widgets/TabView.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/UiTweens.hpp"

namespace Zelk {

using Zelk::Common::Manager::DataManager;

engine::Task<void> TabObject::Start() {
    if (button) {
        Bind(button->onClick.AddListener([this] {
            if (auto* store = DataManager::Instance()) store->SetTabActiveData(index);
        }));
    }
    co_return;
}

void TabObject::SetActive(bool value) {
    // The image fades over 0.3 s while the two icons swap at once.
    if (activeImage) engine::FadeTo(*activeImage, value ? 1.0f : 0.0f, 0.3);
    if (deactiveIcon) deactiveIcon->gameObject().SetActive(!value);
    if (activeIcon) activeIcon->gameObject().SetActive(value);
}

engine::Task<void> TabView::Start() {
    auto* store = DataManager::Instance();
    if (store == nullptr) co_return;
    subscription_ = store->OnUpdateTabActiveData.SubscribeScoped([this](const auto& tabs) { OnUpdateTabActive(tabs); });
    Bind(subscription_);
    for (size_t i = 0; i < tabObjects.size(); ++i) {
        // The click handler reads index when it fires, so setting it here is enough even if the
        // tab's Start ran earlier.
        if (tabObjects[i]) tabObjects[i]->index = static_cast<int>(i);
    }
    // A copy: the update may change the store's map while it runs.
    const auto tabs = store->TabActiveDatas();
    OnUpdateTabActive(tabs);
}

void TabView::ShowContent(size_t i, bool shown) {
    if (i < contents.size() && contents[i]) contents[i]->gameObject().SetActive(shown);
}

void TabView::OnUpdateTabActive(const DataManager::TabMap& tabs) {
    auto* store = DataManager::Instance();
    if (store == nullptr) return;
    // With nothing stored yet, tab 0 is added closed and then made active, so one tab is open from
    // the start.
    if (tabs.empty()) {
        store->AddTabActuveData(0, false);
        store->SetTabActiveData(0);
        ShowContent(0, true);
    }
    // Read again because the block above may have just changed the store, which would leave the
    // tabs argument out of date.
    const auto current = store->TabActiveDatas();
    for (size_t i = 0; i < contents.size(); ++i) {
        auto found = current.find(static_cast<int>(i));
        // A content without an entry is recorded as closed and hidden directly, with no outro.
        if (found == current.end()) {
            store->AddTabActuveData(static_cast<int>(i), false);
            ShowContent(i, false);
            continue;
        }
        const bool open = found->second;
        if (i < tabObjects.size() && tabObjects[i]) tabObjects[i]->SetActive(open);
        if (!contents[i]) continue;
        if (open) {
            ShowContent(i, true);
            contents[i]->TabContentsAnim_Intro();
        } else {
            // The outro finishes later, when the content may already be destroyed; the handle then
            // yields null and the callback does nothing.
            engine::Handle<engine::GameObject> content(&contents[i]->gameObject());
            contents[i]->TabContentsAnim_Outro().OnComplete([content] {
                if (auto* o = content.Get()) o->SetActive(false);
            });
        }
    }
}

}  // namespace Zelk
