#pragma once
// The low-HP and low-energy warnings: below a quarter of the maximum the banner pops in (and
// for HP the animator's "IsLowHp" flag is raised); back at a quarter or above it pops out and
// hides, unless the value fell low again before the outro ended.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/animation/Animator.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "ui/tween/SequenceInfo.hpp"

class WarningUI : public engine::Component,
                  public Quorlo::Common::IDataObserver<std::vector<Rpg::Network::Data::UpdateAttributeData>> {
public:
    engine::Handle<engine::Animator> hpLowAnimator;
    engine::Handle<Zelk::UIAnim_WarningMessage> hpLowMessage;
    engine::Handle<Zelk::UIAnim_WarningMessage> energyLowMessage;
    float lowThreshold = 0.25f;
    int32_t hp = 0;
    int32_t maxHp = 0;
    bool isLowHp = false;
    int32_t energy = 0;
    int32_t maxEnergy = 0;
    bool isLowEnergy = false;

    void UpdateView();
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Rpg::Network::Data::UpdateAttributeData>> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;

private:
    // Shows or hides one warning; `low` is the gauge's new state, `wasLow` its old one.
    void Follow(const engine::Handle<Zelk::UIAnim_WarningMessage>& message, bool low, bool wasLow, bool Hp);
};
