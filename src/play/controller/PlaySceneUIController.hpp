#pragma once
// The play HUD's controller as the world sees it: the boss bar, whether the HUD takes
// touches, the enter-map banner's discovered mark and the world canvas.

#include <memory>

#include "app/play/PlaySceneServices.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "foundation/util/Singleton.hpp"
#include "network/records/rpg/MonsterRoomMemberData.hpp"

namespace Zelk::Scene::Play::UI {
class AutoAttackUI;
}

namespace Zelk::Scene::Play::Controller {

class PlaySceneUIController : public Zelk::Common::Util::Singleton<PlaySceneUIController>, public IPlaySceneHud {
public:
    void BossBeing(bool shown) { bossShown = shown; }
    void SetBossState(const Rpg::Network::Data::MonsterRoomMemberData& record) {
        bossHp = record.hp;
        bossMaxHp = record.maxHp;
    }
    void SetBossHP(int hp) { bossHp = hp; }
    void DiscoveredMap(int mapId) override { discoveredMapId = mapId; }

    // The attack stick was pressed.
    void Aim() { ++aimCount; }
    // The interaction search's choice: whether the interact button is offered, and for whom.
    void OnInteract(bool enable, int targetIndex);
    // Stores the option "AutoAttackEnable", sets the session's switch and shows it on the toggle.
    void AutoAttackOnOff(bool active);
    // Shows the weapon-change button while more than one weapon slot holds an item.
    void WeaponChangeUIActive();
    // The interact button's request: search target [byte 0, Int32 interactTargetIndex].
    void SendSearchTarget() const;

    engine::Handle<engine::Button> interactButton;
    engine::Handle<engine::GameObject> weaponChangeUI;
    engine::Handle<UI::AutoAttackUI> autoAttackActiveUI;

    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    engine::Handle<engine::GameObject> worldCanvas;  // "World Canvas"
    engine::GameObject* WorldCanvasTransform() const { return worldCanvas.Get(); }

    bool bossShown = false;
    int bossHp = 0;
    int bossMaxHp = 0;
    bool blocksRaycasts = true;
    int discoveredMapId = -1;
    int aimCount = 0;
    bool interactEnabled = false;
    int interactTargetIndex = -1;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zelk::Scene::Play::Controller
