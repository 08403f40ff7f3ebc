#pragma once
// The least forms of the screens the play HUD opens from server pushes: each shows its record
// and has a close button. The NPC dialog shows each interaction record's first message and
// leaves its session when it goes; the level-up and reforge popups pick one piece of
// equipment with the single picker, the junk shop several items with the multi picker.

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "play/ui/HudScreenData.hpp"
#include "screens/items/ItemSlot.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk::Screens::Hud {

// A popup with a title and a column of text lines.
class LinesPopup : public Zelk::Common::UI::PopupBase {
public:
    engine::Handle<engine::GameObject> content;
    std::vector<std::string> lines;

    void AddLine(std::string line);
};

class DialogPopup : public LinesPopup, public Zelk::Scene::Play::UI::IDialogWindow {
public:
    int64_t sessionId = 0;
    std::vector<std::shared_ptr<Rpg::Network::Data::IAData>> records;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void AddDialog(std::shared_ptr<Rpg::Network::Data::IAData> data) override;

    // The text a record shows: a dialog's first message, a choice's options, a shop's id.
    static std::string FirstMessage(const Rpg::Network::Data::IAData& data);

protected:
    void OnDestroy() override;

private:
    bool hasSession = false;
};

class WarpPortalPopup : public LinesPopup {
public:
    engine::Task<void> Initialize(UIDataPtr uiData) override;
};

// Equipment level-up and reforge: a slot for the chosen piece and a button that opens the
// single picker over the equipment.
class EquipmentPickPopup : public Zelk::Common::UI::PopupBase {
public:
    engine::Handle<engine::Button> pickButton;
    engine::Handle<Zelk::ItemSlot> pickedSlot;
    Zelk::ItemDataPtr picked;

    void OpenPicker();

protected:
    void Awake() override;
};
class EquipmentLevelUpPopup : public EquipmentPickPopup {};
class ReforgePopup : public EquipmentPickPopup {};

// The junk shop: a button that opens the multi picker; the items applied are counted.
class JunkShopPopup : public LinesPopup {
public:
    engine::Handle<engine::Button> pickButton;
    std::vector<Zelk::ItemDataPtr> selected;

    void OpenPicker();

protected:
    void Awake() override;
};

// The obtained items: a slot per item.
class GetItemUI : public LinesPopup {
public:
    std::vector<engine::Handle<Zelk::ItemSlot>> slots;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
};

void RegisterHudScreenTemplates();

}  // namespace Zelk::Screens::Hud
