#pragma once
// Money and the radiation gauge of the play HUD: the money text follows the session and the
// local player's MONEY pushes; ENERGYLEVEL pushes fill the gauge and pick one of three bands.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"

class AttributeView : public engine::Component,
                      public Quorlo::Common::IDataObserver<std::vector<Rpg::Network::Data::UpdateAttributeData>> {
public:
    engine::Handle<engine::Image> radiationLevelImage;
    std::vector<engine::Handle<engine::Image>> radiationIconImages;
    std::vector<engine::Color> radiationIconColors;
    engine::Handle<engine::Text> moneyText;
    int32_t maxEnergyLevel = 10;
    int32_t energyLevel = 1;
    int32_t latestRadiationIndex = 0;

    // 0 below a third, 1 below two thirds, else 2.
    static int Band(float share);

    void DrawRadiation();
    void ShowMoney(int money);
    void OnMessageReceived(int code, std::shared_ptr<std::vector<Rpg::Network::Data::UpdateAttributeData>> data) override;

protected:
    engine::Task<void> Start() override;
    void OnDestroy() override;
};
