/*
 * Tracks the player's HP and energy and turns each crossing of lowThreshold into showing or hiding
 * a banner. Start seeds the gauges from the session, then registers as an observer;
 * OnMessageReceived merges later attribute updates into the same fields. Both end in UpdateView,
 * which compares the new state with the stored flags and lets Follow act on a change. OnDestroy
 * undoes the registration.
 */
#include "screens/status/WarningUI.hpp"

#include "foundation/DataNotificationManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"

using Rpg::Network::Data::UpdateAttributeData;
using Zelk::Network::Data::ZelkUserAttribute;
using AttributeList = std::vector<UpdateAttributeData>;

namespace {

constexpr int kUpdateAttribute = static_cast<int>(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE);

// A gauge without a maximum counts as full.
float Share(int value, int maximum) { return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 1.0f; }

}  // namespace

engine::Task<void> WarningUI::Start() {
    // Without a session the maxima stay 0, which Share treats as full, so no warning shows until
    // updates arrive. The session's water values feed the energy gauge.
    if (const auto& session = SessionManager::Instance()->Session()) {
        hp = session->hp;
        maxHp = session->maxHp;
        energy = session->water;
        maxEnergy = session->maxWater;
    }
    // The low flags start false, so a player who begins below the threshold gets the banner right
    // away.
    UpdateView();
    if (auto* hub = Quorlo::Common::DataNotificationManager<AttributeList>::GetInstance()) hub->AddObserver(kUpdateAttribute, this);
    return {};
}

void WarningUI::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<AttributeList>::GetInstance()) hub->RemoveObserver(kUpdateAttribute, this);
}

void WarningUI::OnMessageReceived(int code, std::shared_ptr<AttributeList> data) {
    if (code != kUpdateAttribute || !data) return;
    const auto& room = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance()->RoomDetailData();
    if (!room) return;
    for (const auto& element : *data) {
        // Entries for other game indexes are skipped, so another player's HP never reaches these
        // gauges.
        if (element.gameIndex != room->myIndex) continue;
        switch (element.attributeCode) {
            case ZelkUserAttribute::HP: hp = element.attributeValue; break;
            case ZelkUserAttribute::MAX_HP: maxHp = element.attributeValue; break;
            case ZelkUserAttribute::ENERGY: energy = element.attributeValue; break;
            case ZelkUserAttribute::MAX_ENERGY: maxEnergy = element.attributeValue; break;
            default: break;
        }
    }
    // The view is judged once, after the whole list is merged. If HP goes from 40 to 80 and its
    // maximum from 100 to 200, checking after the maximum alone would see 40/200 and flash a false
    // warning.
    UpdateView();
}

void WarningUI::UpdateView() {
    // The comparison is strict: with the default threshold 24 of 100 is low, 25 of 100 is not.
    const bool lowHp = Share(hp, maxHp) < lowThreshold;
    Follow(hpLowMessage, lowHp, isLowHp, true);
    // The flag is stored after Follow has received the old value; storing it first would make both
    // states equal and hide the crossing.
    isLowHp = lowHp;
    const bool lowEnergy = Share(energy, maxEnergy) < lowThreshold;
    Follow(energyLowMessage, lowEnergy, isLowEnergy, false);
    isLowEnergy = lowEnergy;
}

void WarningUI::Follow(const engine::Handle<Zelk::UIAnim_WarningMessage>& message, bool low, bool wasLow, bool hpGauge) {
    // An unchanged state matches neither branch, so repeated updates while low do not restart the
    // animation.
    if (low && !wasLow) {
        if (hpGauge && hpLowAnimator) hpLowAnimator->SetBool("IsLowHp", true);
        if (auto* banner = message.Get()) {
            banner->gameObject().SetActive(true);
            banner->TweenActive();
        }
    } else if (!low && wasLow) {
        if (hpGauge && hpLowAnimator) hpLowAnimator->SetBool("IsLowHp", false);
        if (auto* banner = message.Get()) {
            // The outro ends later, when this component or the banner may already be destroyed, so
            // the callback holds handles and checks both instead of keeping raw pointers.
            engine::Handle<WarningUI> self(this);
            engine::Handle<Zelk::UIAnim_WarningMessage> target(banner);
            banner->WarningMessageAnim_Outro().OnComplete([self, target, hpGauge] {
                auto* ui = self.Get();
                auto* shown = target.Get();
                if (ui == nullptr || shown == nullptr) return;
                // The value may have fallen low again while the outro played.
                if (hpGauge ? ui->isLowHp : ui->isLowEnergy) return;
                shown->gameObject().SetActive(false);
            });
        }
    }
}
