#pragma once
// The play scene's HUD controller: the interact button and the NPC dialog sessions, the boss
// bar, the enter-map banner, the level-up banner, the weapon-change button, the aim indicator
// and the auto-attack switch; it turns the interaction, equipment, game-over and obtained-item
// pushes into screens. Banners and the aim indicator are made from their templates on first
// use, and made again once destroyed.

#include <map>
#include <memory>
#include <vector>

#include "app/play/PlaySceneServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/Task.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/rpg/IAData.hpp"
#include "network/records/rpg/LevelUpData.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "play/controller/PushObserver.hpp"
#include "play/ui/HudScreenData.hpp"
#include "ui/base/UIBase.hpp"

namespace Zelk::Scene::Play {
class AimIndicator;
}

namespace Zelk::Scene::Play::UI {
class AutoAttackUI;
class BossQuestUI;
class LevelUpUI;
class UIAnim_EnterMap;
}  // namespace Zelk::Scene::Play::UI

namespace Zelk::Scene::Play::Controller {

class PlaySceneUIController : public Zelk::Common::Util::Singleton<PlaySceneUIController>, public IPlaySceneHud {
public:
    using DialogSource = engine::CompletionSource<engine::Handle<Zelk::Common::UI::UIBase>>;

    // Scene references.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Button> interactButton;
    engine::Handle<engine::GameObject> weaponChangeUI;
    engine::Handle<UI::AutoAttackUI> autoAttackActiveUI;
    engine::Handle<engine::GameObject> worldCanvas;  // "World Canvas"

    // Made on first use.
    engine::Handle<UI::UIAnim_EnterMap> uIAnim_EnterMap;
    engine::Handle<UI::LevelUpUI> levelUpUI;
    engine::Handle<UI::BossQuestUI> bossQuestUI;
    engine::Handle<AimIndicator> aimIndicatorUI;

    int interactTargetIndex = -1;
    bool interactEnabled = false;
    // One entry per NPC interaction session, completed with its dialog window once open.
    std::map<int64_t, DialogSource> dialogSessions;

    // Last values, also kept without a boss bar.
    bool bossShown = false;
    int bossHp = 0;
    int bossMaxHp = 0;
    int discoveredMapId = -1;
    int aimCount = 0;
    bool blocksRaycasts = true;  // whether the HUD takes touches

    engine::GameObject* WorldCanvasTransform() const { return worldCanvas.Get(); }
    AimIndicator* AimIndicatorUI() const { return aimIndicatorUI.Get(); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    // Shows (alpha 1, interactable) or hides the whole HUD.
    void PlayUIControllerSetRenderActive(bool value);

    // The attack stick was pressed: the sector indicator.
    void Aim();
    // The attack stick was released: the indicator's drag ends.
    void AimEnd();
    // The interaction search's choice: whether the interact button is offered, and for whom.
    void OnInteract(bool enable, int targetIndex);
    // Stores the option "AutoAttackEnable", sets the session's switch and shows it on the toggle.
    void AutoAttackOnOff(bool active);
    // Shows the weapon-change button while more than one weapon slot holds an item.
    void WeaponChangeUIActive();
    // The interact button's request: search target [byte 0, Int32 interactTargetIndex].
    void SendSearchTarget() const;

    // The enter-map banner for the room just built.
    void MoveMap(const Zelk::Network::Data::ZelkRoomDetailData& roomData);
    void DiscoveredMap(int mapId) override;
    void LevelUp(const Rpg::Network::Data::LevelUpData& data);
    void SetBossState(const Rpg::Network::Data::MonsterRoomMemberData& record);
    void BossBeing(bool shown);
    void SetBossHP(int hp);

    // Sends an interaction record to its session's dialog window, opening one for a new
    // session; records of one session reach one window in arrival order.
    engine::Task<void> ShowDialog(std::shared_ptr<Rpg::Network::Data::IAData> data);
    // The dialog window of a session moved past its last record or went away.
    void RemoveDialogSession(int64_t sessionId) { dialogSessions.erase(sessionId); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class T>
    T* Made(engine::Handle<T>& field, const char* path, engine::GameObject* parent);
    void RegisterPushes();
    engine::Task<void> DialogSession(std::shared_ptr<Rpg::Network::Data::IAData> data);

    std::vector<std::unique_ptr<PushObserverBase>> pushes;
    engine::Subscription levelUp;
};

}  // namespace Zelk::Scene::Play::Controller
