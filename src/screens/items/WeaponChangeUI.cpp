/*
 * Previews the weapon that a change would bring up and sends the change request. Start fills the
 * widget once from the session and then follows two events: a new weapon index picks the weapon
 * again through NextWeapon, while an MP update only redraws the gauge. Both paths end in SetGauge.
 */
#include "screens/items/WeaponChangeUI.hpp"

#include <spdlog/spdlog.h>

#include "foundation/EquipmentData.hpp"
#include "login/session/SessionManager.hpp"
#include "play/net/PlaySend.hpp"

namespace Zelk {

using Zelk::Network::Data::ZelkItemData;

const ZelkItemData* WeaponChangeUI::NextWeapon(int index) {
    const auto& session = SessionManager::Instance()->Session();
    if (!session) return nullptr;
    constexpr int kPages = static_cast<int>(EquipmentData::WeaponTypes.size());
    // The double remainder brings any index into range, negative ones included: with three pages,
    // -1 becomes 2 and 4 becomes 1.
    const int current = ((index % kPages) + kPages) % kPages;
    // Step 0 comes last, so the current page's own weapon is offered only when the other pages are
    // empty.
    for (int step : {1, 2, 0}) {
        const auto code = static_cast<int32_t>(EquipmentData::WeaponTypes[static_cast<std::size_t>((current + step) % kPages)]);
        auto found = session->itemEquipments.find(code);
        // The pointer leads into the session's equipment map and is good only while that entry
        // exists, so the caller copies the item before giving it to the slot.
        if (found != session->itemEquipments.end()) return &found->second;
    }
    return nullptr;
}

void WeaponChangeUI::OnUpdateWeaponIndex(int index) {
    const auto* weapon = NextWeapon(index);
    if (weapon == nullptr) {
        if (nextWeaponSlot) nextWeaponSlot->Initialize(nullptr);
        if (mpImage) mpImage->SetFillAmount(0);
        return;
    }
    if (nextWeaponSlot) nextWeaponSlot->Initialize(std::make_shared<ZelkItemData>(*weapon), nullptr, nullptr);
    if (tierImage) {
        if (weapon->grade >= 0 && static_cast<std::size_t>(weapon->grade) < tierColors.size()) {
            tierImage->color = tierColors[static_cast<std::size_t>(weapon->grade)];
        } else {
            spdlog::warn("weapon change: grade {} has no tier colour; the colour stays", weapon->grade);
        }
    }
    SetGauge(*weapon);
}

void WeaponChangeUI::OnUpdateMp(const ZelkItemData& itemData) {
    // MP updates can concern other weapons; only the one held by the preview slot, matched by item
    // id, may move the gauge.
    if (!nextWeaponSlot || !nextWeaponSlot->ItemData() || nextWeaponSlot->ItemData()->itemId != itemData.itemId) return;
    SetGauge(itemData);
}

void WeaponChangeUI::SetGauge(const ZelkItemData& item) {
    if (!mpImage) return;
    // A weapon without an MP pool counts as full.
    const float fill = item.maxMp > 0 ? static_cast<float>(item.mp) / static_cast<float>(item.maxMp) : 1.0f;
    // 30 of 120 MP fills 0.25, and an mp above maxMp is held at 1.
    mpImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

engine::Task<void> WeaponChangeUI::Start() {
    auto* session = SessionManager::Instance();
    OnUpdateWeaponIndex(session->EquipWeaponIndex());
    if (changeButton) {
        // A press only sends the request; the preview changes when the session reports a new
        // index.
        Bind(changeButton->onClick.AddListener(
            [] { Zelk::Scene::Play::PlaySend::Send(ZelkRequestCode::REQUEST_CODE_CHANGE_WEAPON); }));
    }
    Bind(session->OnUpdateWeaponIndex.SubscribeScoped([this](const int& index) { OnUpdateWeaponIndex(index); }));
    Bind(session->OnUpdateMp.SubscribeScoped([this](const ZelkItemData& item) { OnUpdateMp(item); }));
    return {};
}

}  // namespace Zelk
