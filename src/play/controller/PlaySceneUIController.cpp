#include "play/controller/PlaySceneUIController.hpp"

#include "foundation/EquipmentData.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "play/net/PlaySend.hpp"
#include "play/ui/AutoAttackUI.hpp"

namespace Zelk::Scene::Play::Controller {

namespace {
constexpr const char* kAutoAttackOption = "AutoAttackEnable";
}

void PlaySceneUIController::Awake() {
    PlaySceneServices::SetHudProvider([]() -> IPlaySceneHud* {
        return engine::FindFirstObjectOfType<PlaySceneUIController>();
    });
    if (auto* button = interactButton.Get()) Bind(button->onClick.AddListener([this] { SendSearchTarget(); }));
    if (auto* store = Zelk::Common::Manager::DataManager::Instance()) {
        const auto& options = store->OptionDatas();
        auto found = options.find(kAutoAttackOption);
        if (found != options.end()) {
            AutoAttackOnOff(found->second != 0);
        } else {
            store->SetOptionData(kAutoAttackOption, 0);
        }
    }
    WeaponChangeUIActive();
}

void PlaySceneUIController::OnDestroy() {
    PlaySceneServices::SetHudProvider({});
    Singleton::OnDestroy();
}

void PlaySceneUIController::OnInteract(bool enable, int targetIndex) {
    interactEnabled = enable;
    interactTargetIndex = targetIndex;
    if (auto* button = interactButton.Get()) button->gameObject().SetActive(enable);
}

void PlaySceneUIController::SendSearchTarget() const {
    PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_SEARCH_TARGET,
                          {Zelk::Network::RequestObject(static_cast<uint8_t>(0)), Zelk::Network::RequestObject(interactTargetIndex)});
}

void PlaySceneUIController::AutoAttackOnOff(bool active) {
    if (auto* store = Zelk::Common::Manager::DataManager::Instance()) store->SetOptionData(kAutoAttackOption, active ? 1 : 0);
    SessionManager::Instance()->SetAutoAttackActive(active);
    if (auto* toggle = autoAttackActiveUI.Get()) toggle->AnimationObjectActive(active);
}

void PlaySceneUIController::WeaponChangeUIActive() {
    int filled = 0;
    if (const auto& login = SessionManager::Instance()->Session()) {
        for (auto code : Zelk::EquipmentData::WeaponTypes) {
            if (login->itemEquipments.find(static_cast<int32_t>(code)) != login->itemEquipments.end()) ++filled;
        }
    }
    if (auto* ui = weaponChangeUI.Get()) ui->SetActive(filled > 1);
}

}  // namespace Zelk::Scene::Play::Controller
