/*
 * Turns server pushes, session events and direct calls into HUD changes and windows. Awake
 * connects the sources: the HUD provider, the map's banner callback, the interact button, the
 * level-up subscription and the push observers; OnDestroy undoes the links that could call into a
 * destroyed controller. Setters store the latest value before touching a widget, so state is kept
 * even when the widget is absent. Interaction records pass through ShowDialog to DialogSession,
 * where dialogSessions makes records that share a session id share one window.
 */
#include "play/controller/PlaySceneUIController.hpp"

#include <spdlog/spdlog.h>

#include "foundation/EquipmentData.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "login/session/SessionManager.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/ZelkResponseCode.hpp"
#include "network/records/common/EmptyResponseData.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/GameOverData.hpp"
#include "network/records/rpg/IAChooseData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/rpg/IAShopData.hpp"
#include "play/behaviour/CharacterDieBehaviour.hpp"
#include "play/controller/MapController.hpp"
#include "play/controller/WorldPlayerSyncController.hpp"
#include "play/member/UserController.hpp"
#include "play/net/PlaySend.hpp"
#include "play/ui/AimIndicator.hpp"
#include "play/ui/AutoAttackUI.hpp"
#include "play/ui/HudBanners.hpp"
#include "play/ui/UIAnim_EnterMap.hpp"
#include "ui/controller/UIController.hpp"
#include "ui/extension/UIExtension.hpp"

namespace Zelk::Scene::Play::Controller {

namespace {

constexpr const char* kAutoAttackOption = "AutoAttackEnable";

using Zelk::Common::Controller::UIController;
using Zelk::Common::Data::UIEntity;
using Zelk::Common::Data::UIType;
using Zelk::Common::Extension::UIExtension;

// Starts the popup and returns at once; the task is handed to FireAndForget, so a push handler
// does not wait for the popup to open. Without a UIController the request is dropped.
void OpenPopup(UIType type) {
    auto* ui = UIController::Instance();
    if (ui == nullptr) return;
    auto opening = ui->OpenPopup(type, UIEntity::Popup);
    engine::FireAndForget(std::move(opening), "PlaySceneUIController.OpenPopup");
}

WorldPlayerSyncController* Registry() { return engine::FindFirstObjectOfType<WorldPlayerSyncController>(); }

engine::GameObject* ViewRoot() {
    auto* ui = UIController::Instance();
    return ui != nullptr ? ui->ViewRoot() : nullptr;
}

}  // namespace

// The saved auto-attack option is applied last but one, through AutoAttackOnOff, so the session
// and the toggle start out agreeing with the store.
void PlaySceneUIController::Awake() {
    // The provider searches for the controller on each call instead of capturing this, so it holds
    // no pointer that could outlive the scene.
    PlaySceneServices::SetHudProvider([]() -> IPlaySceneHud* {
        return engine::FindFirstObjectOfType<PlaySceneUIController>();
    });
    if (auto* map = MapController::Instance()) {
        // The map controller keeps this callback, so it captures a handle: once the HUD is
        // destroyed, Get returns null and the banner call is skipped.
        engine::Handle<PlaySceneUIController> self(this);
        map->enterMapBanner = [self](const Zelk::Network::Data::ZelkRoomDetailData& room) {
            if (auto* hud = self.Get()) hud->MoveMap(room);
        };
    }
    if (auto* button = interactButton.Get()) Bind(button->onClick.AddListener([this] { SendSearchTarget(); }));
    levelUp = SessionManager::Instance()->OnLevelUp.SubscribeScoped(
        [this](const Rpg::Network::Data::LevelUpData& data) { LevelUp(data); });
    RegisterPushes();
    if (auto* store = Zelk::Common::Manager::DataManager::Instance()) {
        const auto& options = store->OptionDatas();
        auto found = options.find(kAutoAttackOption);
        if (found != options.end()) {
            AutoAttackOnOff(found->second != 0);
        } else {
            // With no stored value the option is written as 0 directly; the session switch and the
            // toggle are left as they are.
            store->SetOptionData(kAutoAttackOption, 0);
        }
    }
    // Sets the button's first state from the session; later changes arrive with the equip-success
    // push.
    WeaponChangeUIActive();
}

// Fills pushes with one observer per response code. Handlers that capture this rely on pushes
// being cleared in OnDestroy, before the controller is gone.
void PlaySceneUIController::RegisterPushes() {
    using namespace Rpg::Network::Data;
    using Quorlo::Network::Data::EmptyResponseData;
    using Quorlo::Network::Data::Int64ResponseData;
    using Zelk::Network::Data::WorldmapData;
    using Zelk::Network::Data::ZelkItemData;
    // One handler serves the three dialog codes, since each record type converts to a shared
    // IAData pointer. The session id in the record, not the code, decides which window receives
    // it.
    auto dialog = [this](std::shared_ptr<IAData> record) {
        if (!record) return;
        auto task = ShowDialog(std::move(record));
        engine::FireAndForget(std::move(task), "PlaySceneUIController.ShowDialog");
    };
    pushes.push_back(MakePushObserver<IADialogData>(RPGResponseCode::RESPONSE_CODE_IA_DIALOG, dialog));
    pushes.push_back(MakePushObserver<IAChooseData>(RPGResponseCode::RESPONSE_CODE_IA_CHOOSE, dialog));
    pushes.push_back(MakePushObserver<IAShopData>(RPGResponseCode::RESPONSE_CODE_IA_SHOP_DIALOG, dialog));
    pushes.push_back(MakePushObserver<std::vector<WorldmapData>>(
        ZelkResponseCode::RESPONSE_CODE_IA_WORLDMAP_WARP, [](std::shared_ptr<std::vector<WorldmapData>> list) {
            auto data = std::make_shared<UI::WarpPortalUIData>();
            // The list is copied into the window's own data. A push without a list still opens the
            // window, with no maps in it.
            if (list) data->worldMapDatas = *list;
            auto opening = UIExtension::Open(data);
            engine::FireAndForget(std::move(opening), "PlaySceneUIController.WarpPortal");
        }));
    pushes.push_back(MakePushObserver<EmptyResponseData>(ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_LEVELUP,
                                                         [](auto) { OpenPopup(UIType::EquipmentLevelUpPopup); }));
    pushes.push_back(MakePushObserver<EmptyResponseData>(ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_UPGRADE,
                                                         [](auto) { OpenPopup(UIType::ReforgePopup); }));
    pushes.push_back(MakePushObserver<EmptyResponseData>(ZelkResponseCode::RESPONSE_CODE_IA_ITEM_TRANSFORM,
                                                         [](auto) { OpenPopup(UIType::JunkShopPopup); }));
    // The record's contents are ignored: the weapon count is taken again from the session's
    // equipment.
    pushes.push_back(MakePushObserver<std::vector<Int64ResponseData>>(RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS,
                                                                      [this](auto) { WeaponChangeUIActive(); }));
    // Completes the gameOverTask of the player's own die behaviour with this record, which hands
    // the result to whoever awaits that task. With no registry, no own member or no such
    // behaviour, the push has no effect.
    pushes.push_back(MakePushObserver<GameOverData>(ZelkResponseCode::RESPONSE_CODE_GAMEOVER,
                                                    [](std::shared_ptr<GameOverData> record) {
        auto* registry = Registry();
        auto* me = registry != nullptr ? registry->MyUserController() : nullptr;
        if (me == nullptr) return;
        if (auto die = me->GetBehaviour<Behaviour::UserDieBehaviour>()) die->gameOverTask.TrySetResult(record);
    }));
    pushes.push_back(MakePushObserver<std::vector<ZelkItemData>>(
        QuorloResponseCode::RESPONSE_CODE_OBTAIN_ITEM, [](std::shared_ptr<std::vector<ZelkItemData>> list) {
            auto data = std::make_shared<UI::GetItemUIData>();
            if (list) data->itemDatas = *list;
            auto* ui = UIController::Instance();
            if (ui == nullptr) return;
            auto opening = ui->Open(data);
            engine::FireAndForget(std::move(opening), "PlaySceneUIController.GetItem");
        }));
}

void PlaySceneUIController::OnDestroy() {
    // Destroying the observers removes each one from its notification hub, so no push can reach a
    // handler that still captures this.
    pushes.clear();
    levelUp.Dispose();
    if (auto* map = MapController::Instance()) map->enterMapBanner = nullptr;
    PlaySceneServices::SetHudProvider({});
    Singleton::OnDestroy();
}

// Returns the object behind field, or instantiates the template at path under parent and stores
// its T component in field. A handle whose object was destroyed reads as null, so the next call
// builds a new one. The result is null when the template is missing or has no T, which is why
// callers test it.
template <class T>
T* PlaySceneUIController::Made(engine::Handle<T>& field, const char* path, engine::GameObject* parent) {
    if (auto* made = field.Get()) return made;
    auto* object = engine::Resources::Instantiate(path, parent);
    if (object == nullptr) {
        spdlog::error("[PlaySceneUIController] the template {} is missing", path);
        return nullptr;
    }
    field = object->GetComponent<T>();
    return field.Get();
}

void PlaySceneUIController::SetBlocksRaycasts(bool value) {
    blocksRaycasts = value;
    if (auto* group = canvasGroup.Get()) group->blocksRaycasts = value;
}

// Changes only alpha and interactable. Whether the HUD takes touches is set separately, by
// SetBlocksRaycasts.
void PlaySceneUIController::PlayUIControllerSetRenderActive(bool value) {
    if (auto* group = canvasGroup.Get()) {
        group->alpha = value ? 1.0f : 0.0f;
        group->interactable = value;
    }
}

void PlaySceneUIController::Aim() {
    // Counts every press, even when no indicator can be made.
    ++aimCount;
    if (auto* indicator = Made(aimIndicatorUI, AimIndicator::kTemplatePath, worldCanvas.Get())) {
        indicator->SetIndicator(IndicatorType::Sector, engine::Vector2(750, 70));
    }
}

void PlaySceneUIController::AimEnd() {
    // Reads the handle instead of calling Made, so a release never creates an indicator just to
    // end its drag.
    if (auto* indicator = aimIndicatorUI.Get()) indicator->OnJoystickEndDrag();
}

// The target index is stored here and read by SendSearchTarget at the moment of the click, so a
// click goes to the latest target chosen.
void PlaySceneUIController::OnInteract(bool enable, int targetIndex) {
    interactEnabled = enable;
    interactTargetIndex = targetIndex;
    if (auto* button = interactButton.Get()) button->gameObject().SetActive(enable);
}

void PlaySceneUIController::SendSearchTarget() const {
    // The cast keeps the first argument a single byte; a plain 0 would be an int and change the
    // type handed to RequestObject.
    PlaySend::SendObjects(RPGRequestCode::REQUEST_CODE_SEARCH_TARGET,
                          {Zelk::Network::RequestObject(static_cast<uint8_t>(0)), Zelk::Network::RequestObject(interactTargetIndex)});
}

void PlaySceneUIController::AutoAttackOnOff(bool active) {
    if (auto* store = Zelk::Common::Manager::DataManager::Instance()) store->SetOptionData(kAutoAttackOption, active ? 1 : 0);
    SessionManager::Instance()->SetAutoAttackActive(active);
    if (auto* toggle = autoAttackActiveUI.Get()) toggle->AnimationObjectActive(active);
}

// Counts the weapon slots that have an entry in the session's equipment. Two filled slots give 2 >
// 1 and show the button; one filled slot, or no session at all, hides it.
void PlaySceneUIController::WeaponChangeUIActive() {
    int filled = 0;
    if (const auto& login = SessionManager::Instance()->Session()) {
        for (auto code : Zelk::EquipmentData::WeaponTypes) {
            if (login->itemEquipments.find(static_cast<int32_t>(code)) != login->itemEquipments.end()) ++filled;
        }
    }
    if (auto* ui = weaponChangeUI.Get()) ui->SetActive(filled > 1);
}

void PlaySceneUIController::MoveMap(const Zelk::Network::Data::ZelkRoomDetailData& roomData) {
    if (auto* banner = Made(uIAnim_EnterMap, UI::UIAnim_EnterMap::kTemplatePath, ViewRoot())) banner->EnterMap(roomData);
}

// Shares the banner object with MoveMap, so whichever runs first creates it and the other reuses
// it.
void PlaySceneUIController::DiscoveredMap(int mapId) {
    discoveredMapId = mapId;
    if (auto* banner = Made(uIAnim_EnterMap, UI::UIAnim_EnterMap::kTemplatePath, ViewRoot())) banner->DiscoveredMap(mapId);
}

void PlaySceneUIController::LevelUp(const Rpg::Network::Data::LevelUpData& data) {
    // The level to show is read from the experience record, so without that record there is
    // nothing to put on the banner.
    if (!data.expGuageData) {
        spdlog::warn("[PlaySceneUIController] a level-up without its experience record is not shown");
        return;
    }
    if (auto* banner = Made(levelUpUI, UI::LevelUpUI::kTemplatePath, ViewRoot())) banner->LevelUp(data.expGuageData->level);
}

void PlaySceneUIController::SetBossState(const Rpg::Network::Data::MonsterRoomMemberData& record) {
    bossHp = record.hp;
    bossMaxHp = record.maxHp;
    auto* registry = Registry();
    // The values are already stored above, so this return skips only the display. An index of -1
    // means no boss is known; a missing registry does not block the bar.
    if (registry != nullptr && registry->bossIndex == -1) return;
    if (auto* bar = Made(bossQuestUI, UI::BossQuestUI::kTemplatePath, ViewRoot())) {
        bar->gameObject().SetActive(true);
        bar->SetBossState(record);
    }
}

void PlaySceneUIController::BossBeing(bool shown) {
    bossShown = shown;
    // Only toggles a bar that SetBossState has already made; before that, just the flag is kept.
    if (auto* bar = bossQuestUI.Get()) bar->gameObject().SetActive(shown);
}

void PlaySceneUIController::SetBossHP(int hp) {
    bossHp = hp;
    auto* registry = Registry();
    if (registry != nullptr && registry->bossIndex == -1) return;
    // A hit-point change alone does not create the bar, because the full record that SetBossState
    // needs is not at hand.
    if (auto* bar = bossQuestUI.Get()) bar->SetBossHP(hp);
}

engine::Task<void> PlaySceneUIController::ShowDialog(std::shared_ptr<Rpg::Network::Data::IAData> data) {
    auto session = DialogSession(std::move(data));
    auto settled = UIExtension::SafeTask(std::move(session));
    co_await settled;
}

// The first record of a session opens the window, and later ones are added to it. For example, if
// two records of session 7 arrive while the window is still opening, the first runs the opening
// below and the second waits on the entry, then calls AddDialog.
engine::Task<void> PlaySceneUIController::DialogSession(std::shared_ptr<Rpg::Network::Data::IAData> data) {
    if (!data) co_return;
    const int64_t id = data->interactionSessionId;
    if (auto found = dialogSessions.find(id); found != dialogSessions.end()) {
        // The task is taken out before the wait, because the map may change while this coroutine
        // is suspended and the iterator could then be invalid.
        auto opened = found->second.GetTask();
        co_await opened;
        // The cast gives null for an empty handle as well as for a window that is not an
        // IDialogWindow, so a failed opening and a closed window both end in the warning.
        auto* window = dynamic_cast<UI::IDialogWindow*>(opened.Result().Get());
        if (window == nullptr) {
            spdlog::warn("[PlaySceneUIController] the dialog window of session {} is gone; a record is dropped", id);
            co_return;
        }
        window->AddDialog(data);
        co_return;
    }
    DialogSource source;
    // The entry must exist before the first wait below; otherwise a record arriving during the
    // opening would find none and open a second window.
    dialogSessions.emplace(id, source);
    auto record = std::make_shared<UI::DialogUIData>();
    record->iAData = data;
    auto opening = UIExtension::Open(record);
    {
        auto settled = UIExtension::Settled(opening);
        co_await settled;
    }
    engine::Handle<Zelk::Common::UI::UIBase> window;
    // The result is read only after success, so a failed opening leaves window empty and takes the
    // branch below.
    if (opening.IsCompletedSuccessfully()) window = opening.Result();
    if (!window) {
        // Nothing opened: later records of this session must not wait for a window that will
        // never come, so the entry goes and the next record opens a new one.
        spdlog::error("[PlaySceneUIController] the dialog of session {} did not open", id);
        // Searched again by id, since RemoveDialogSession may have erased the entry during the
        // wait.
        if (auto found = dialogSessions.find(id); found != dialogSessions.end()) dialogSessions.erase(found);
    }
    // Completed on failure too, with an empty handle: records already waiting then wake and are
    // dropped with a warning instead of waiting forever.
    source.TrySetResult(window);
}

}  // namespace Zelk::Scene::Play::Controller
