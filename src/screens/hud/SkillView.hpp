#pragma once
// The play HUD's row of skill buttons. Each slot shows the skill of its quick slot on the page
// of the weapon in hand, sends the skill-use request when pressed and shows the cool-down the
// server pushes; the server alone decides whether a skill fires.

#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Subscription.hpp"
#include "engine/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/userdata/DataManager.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/SkillCooltimeData.hpp"
#include "screens/items/SkillData.hpp"

namespace Zelk::Scene::Play::UI {

class SkillSlot : public engine::Component,
                  public Quorlo::Common::IDataObserver<Quorlo::Network::Data::IntResponseData>,
                  public Quorlo::Common::IDataObserver<Rpg::Network::Data::SkillCooltimeData> {
public:
    engine::Handle<engine::Image> skillIcon;
    engine::Handle<engine::Button> skillButton;
    engine::Handle<engine::GameObject> cooltimeRoot;
    engine::Handle<engine::Image> cooltimeImage;
    engine::Handle<engine::Text> cooltimeText;
    Zelk::SkillTypePtr skillType;
    engine::Tween cooltimeTween;

    void SetData(Zelk::SkillTypePtr skill);
    void OnClickSkill();
    void SetCooltime();
    bool CoolingDown() const;

    void OnMessageReceived(int code, std::shared_ptr<Quorlo::Network::Data::IntResponseData> data) override;
    void OnMessageReceived(int code, std::shared_ptr<Rpg::Network::Data::SkillCooltimeData> data) override;

protected:
    void Awake() override;
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    void StopCooltime();
    engine::Tween fillTween_;
};

class SkillView : public engine::Component {
public:
    using SlotPage = Zelk::Common::Manager::DataManager::SkillSlotMap;
    static constexpr const char* kTemplatePath = "Prefabs/UI/Object/SkillView";

    std::vector<engine::Handle<SkillSlot>> skillSlots;

    void OnUpdateSkillQuickSlot(const SlotPage& page);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Subscription storeSubscription_;
};

}  // namespace Zelk::Scene::Play::UI
