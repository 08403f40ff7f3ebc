/*
 * Runs the inventory button, whose gauge shows how many equipment slots are in use. UpdateState
 * does all the drawing and is called on waking, on item changes and when the inventory window
 * begins to close. The click starts a coroutine that may outlast the button, so it holds a handle
 * instead of a plain pointer.
 */
#include "screens/status/Menu_Inventory.hpp"

#include <algorithm>

#include "engine/ui/UiTweens.hpp"
#include "login/session/SessionManager.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "ui/extension/UIExtension.hpp"

namespace {

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    // Clamping keeps the result between the two colours even when more items than slots push the
    // share above 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

engine::Task<void> OpenInventory(engine::Handle<Menu_Inventory> menu) {
    auto opening = Zelk::Common::Extension::UIExtension::OpenPopup(Zelk::Common::Data::UIType::InventoryPopup);
    auto screen = co_await opening;
    auto* ui = screen.Get();
    // The opening may yield no window, and then there is nothing to hook the refresh to.
    if (ui == nullptr) co_return;
    ui->onBeginClose = [menu] {
        // The button may be gone by the time the window closes, so the handle is resolved only
        // then.
        if (auto* self = menu.Get()) self->UpdateState();
    };
}

}  // namespace

engine::Color Menu_Inventory::GaugeColor(float r) const {
    const engine::Color white{1, 1, 1, 1};
    // A share of exactly 0.5 is still white and 0.8 is full yellow. For 30 of 50 slots r is 0.6,
    // which blends 0.75 of the way to yellow.
    if (r > 0.5f && r <= 0.8f) return Blend(white, yellow, r / 0.8f);
    if (r > 0.8f) return Blend(yellow, red, r);
    return white;
}

void Menu_Inventory::Awake() { UpdateState(); }

engine::Task<void> Menu_Inventory::Start() {
    if (button) Bind(button->onClick.AddListener([this] { OnClick(); }));
    Bind(SessionManager::Instance()->OnUpdateItems.SubscribeScoped(
        [this](const std::vector<Zelk::Network::Data::ZelkItemData>&) { UpdateState(); }));
    return {};
}

void Menu_Inventory::UpdateState() {
    int count = 0;
    int slots = 0;
    if (const auto& session = SessionManager::Instance()->Session()) {
        // find leaves the map unchanged; a missing category keeps both numbers at 0, and the text
        // reads 0/0.
        auto found = session->inventory.find(static_cast<int32_t>(Rpg::Network::Data::ItemCategory::EQUIPMENT));
        if (found != session->inventory.end()) {
            count = static_cast<int>(found->second.items.size());
            slots = found->second.maxSlotCount;
        }
    }
    // No slots at all counts as empty.
    const float r = slots > 0 ? static_cast<float>(count) / static_cast<float>(slots) : 0.0f;
    // Running tweens are stopped first, or an older one would keep writing to the same colour and
    // fill as the new one.
    if (countText) engine::KillTweensOf(countText.Get());
    if (iconImage) engine::KillTweensOf(iconImage.Get());
    if (gaugeImage) engine::KillTweensOf(gaugeImage.Get());
    const auto color = GaugeColor(r);
    if (countText) engine::ColorTo(*countText, color, 0.2);
    if (iconImage) engine::ColorTo(*iconImage, color, 0.2);
    if (gaugeImage) {
        engine::ColorTo(*gaugeImage, color, 0.2);
        // The fill runs from 0.12 when empty to 0.88 when full, so a share of 0.6 ends at 0.576.
        engine::FillAmountTo(*gaugeImage, r * 0.76f + 0.12f, 0.2);
    }
    if (countText) countText->SetText(std::to_string(count) + "/" + std::to_string(slots));
}

void Menu_Inventory::OnClick() {
    engine::FireAndForget(OpenInventory(engine::Handle<Menu_Inventory>(this)), "the inventory window");
}
