/*
 * Keeps the HUD's money text and radiation gauge in step with the server's attribute pushes. Start
 * registers for the pushes and the session's money event, then draws the current state once; later
 * changes come through OnMessageReceived. The gauge is drawn from energyLevel, maxEnergyLevel and
 * latestRadiationIndex, so a push stores the new level before it calls DrawRadiation.
 */
#include "screens/status/AttributeView.hpp"

#include "foundation/DataNotificationManager.hpp"
#include "foundation/IntegerExtension.hpp"
#include "login/session/SessionManager.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"

using Rpg::Network::Data::UpdateAttributeData;
using Zelk::Network::Data::ZelkUserAttribute;
using AttributeList = std::vector<UpdateAttributeData>;

namespace {
constexpr int kUpdateAttribute = static_cast<int>(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE);
}

int AttributeView::Band(float share) {
    if (share < 0.333f) return 0;
    if (share < 0.666f) return 1;
    return 2;
}

engine::Task<void> AttributeView::Start() {
    // The hub is given a plain this, so OnDestroy must remove it again under the same code.
    if (auto* hub = Quorlo::Common::DataNotificationManager<AttributeList>::GetInstance()) hub->AddObserver(kUpdateAttribute, this);
    auto* session = SessionManager::Instance();
    Bind(session->OnUpdateMoney.SubscribeScoped([this](const int& money) { ShowMoney(money); }));
    // The event only reports changes, so the amount already in the session is shown here.
    if (session->Session()) ShowMoney(session->Session()->money);
    DrawRadiation();
    return {};
}

void AttributeView::OnDestroy() {
    if (auto* hub = Quorlo::Common::DataNotificationManager<AttributeList>::GetInstance()) hub->RemoveObserver(kUpdateAttribute, this);
}

void AttributeView::ShowMoney(int money) {
    if (moneyText) moneyText->SetText(IntegerExtension::ToMoneyString(money));
}

void AttributeView::OnMessageReceived(int code, std::shared_ptr<AttributeList> data) {
    if (code != kUpdateAttribute || !data) return;
    auto* me = Zelk::Scene::Play::Controller::WorldPlayerSyncController::Instance()->MyMemberController();
    if (me == nullptr) return;
    for (const auto& element : *data) {
        // One push can carry entries for several characters; only those with the local player's
        // game index count.
        if (element.gameIndex != me->GameIndex()) continue;
        if (element.attributeCode == ZelkUserAttribute::MONEY) {
            ShowMoney(element.attributeValue);
        } else if (element.attributeCode == ZelkUserAttribute::ENERGYLEVEL) {
            energyLevel = element.attributeValue;
            DrawRadiation();
        }
    }
}

void AttributeView::DrawRadiation() {
    auto at = [this](int band) -> engine::Image* {
        if (band < 0 || static_cast<std::size_t>(band) >= radiationIconImages.size()) return nullptr;
        return radiationIconImages[static_cast<std::size_t>(band)].Get();
    };
    // The old icon goes off before latestRadiationIndex is overwritten, or it would stay lit
    // beside the new one. The lookup returns null for an index outside the list.
    if (auto* icon = at(latestRadiationIndex)) icon->gameObject().SetActive(false);
    // A maximum of 0 or less would make the division meaningless, so it counts as a full share.
    const float share = maxEnergyLevel > 0 ? static_cast<float>(energyLevel) / static_cast<float>(maxEnergyLevel) : 1.0f;
    const int band = Band(share);
    latestRadiationIndex = band;
    if (radiationLevelImage) {
        // Maps a share of 0 to 1 onto a fill of 0.12 to 0.88. Level 4 of 10 gives share 0.4, band
        // 1 and fill 0.424.
        radiationLevelImage->SetFillAmount(share * 0.76f + 0.12f);
        if (static_cast<std::size_t>(band) < radiationIconColors.size()) radiationLevelImage->color = radiationIconColors[static_cast<std::size_t>(band)];
    }
    if (auto* icon = at(band)) icon->gameObject().SetActive(true);
}
