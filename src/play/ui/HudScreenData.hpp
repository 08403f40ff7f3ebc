#pragma once
// The records of the screens the play HUD opens from server pushes, and what the HUD needs of
// the NPC dialog window. The screens themselves live with the other screens; the HUD only
// names them.

#include <memory>
#include <vector>

#include "network/records/rpg/IAData.hpp"
#include "network/records/zelk/WorldmapData.hpp"
#include "network/records/zelk/ZelkItemData.hpp"
#include "ui/data/UIData.hpp"

namespace Zelk::Scene::Play::UI {

// The NPC dialog popup's record: the first interaction record of its session.
class DialogUIData : public Zelk::Common::Data::PopupData {
public:
    DialogUIData() : PopupData(Zelk::Common::Data::UIType::DialogPopup) {}
    std::shared_ptr<Rpg::Network::Data::IAData> iAData;
};

// The warp portal popup's record: the maps it offers.
class WarpPortalUIData : public Zelk::Common::Data::PopupData {
public:
    WarpPortalUIData() : PopupData(Zelk::Common::Data::UIType::WarpPortalPopup) {}
    std::vector<Zelk::Network::Data::WorldmapData> worldMapDatas;
};

// The obtained-items screen's record.
class GetItemUIData : public Zelk::Common::Data::UIData {
public:
    GetItemUIData() : UIData(Zelk::Common::Data::UIType::GetItemUI) {}
    std::vector<Zelk::Network::Data::ZelkItemData> itemDatas;
};

// The NPC dialog window as the HUD's dialog sessions use it: later records of the same session
// are appended to the open window.
class IDialogWindow {
public:
    virtual ~IDialogWindow() = default;
    virtual void AddDialog(std::shared_ptr<Rpg::Network::Data::IAData> data) = 0;
};

}  // namespace Zelk::Scene::Play::UI
