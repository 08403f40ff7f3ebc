/*
 * Builds the HUD's popups in code and fills them with what they are opened for. A template
 * function creates the popup component, its frame and the parts its handles point to. The dialog,
 * warp and get-item popups then await the base Initialize, cast the data to their own record type
 * and add lines or slots; a record of another type adds nothing. The equipment and junk shop
 * popups instead open an item picker from their button and receive the choice through a callback.
 */
#include "screens/hud/HudScreens.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "login/session/SessionManager.hpp"
#include "network/records/rpg/IAChooseData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/rpg/IAShopData.hpp"
#include "play/controller/PlaySceneUIController.hpp"
#include "screens/items/ItemPickers.hpp"
#include "ui/extension/UIExtension.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace Zelk::Screens::Hud {

namespace {

using namespace Zelk::Common::UI::Templates;
using Zelk::Common::Extension::UIExtension;

constexpr float kWindowW = 760;
constexpr float kWindowH = 520;

// The popup's frame, its buttons handed to the popup; the window.
engine::GameObject& Frame(engine::GameObject& root, Zelk::Common::UI::PopupBase& popup, const char* title) {
    const auto frame = PopupFrame(root, kWindowW, kWindowH, title);
    popup._bg = frame.bg;
    popup._closeBtn = frame.close;
    return *frame.window;
}

// P must be a popup with a content handle, as LinesPopup has. The column is 760 - 80 = 680 wide
// and 520 - 200 = 320 high, which leaves room below it for a pick button.
template <class P>
P& LinesFrame(engine::GameObject& root, const char* title) {
    auto& popup = root.AddComponent<P>();
    auto& window = Frame(root, popup, title);
    engine::GameObject& content = Element(window, "content", 0, -40, kWindowW - 80, kWindowH - 200);
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    popup.content = &content;
    return popup;
}

// The button's y is -520 / 2 + 60 = -200, near the window's lower edge.
engine::Button& PickButton(engine::GameObject& window, const char* term) {
    auto& button = MakeButton(window, "pickButton", 0, -kWindowH / 2 + 60, 300, 64, kConfirm);
    TermLabel(button.gameObject(), "caption", term, 0, 0, 290, 60, 24, kTextLight);
    return button;
}

// Builds an item slot with icon, amount and level text, used for both the picked equipment and the
// get-item row. The icon ignores raycasts so it does not take presses meant for what lies under
// it.
Zelk::ItemSlot& Slot(engine::GameObject& parent, const std::string& name, float x, float y) {
    auto& frame = Panel(parent, name, x, y, 120, 120, kHeader);
    auto& slot = frame.gameObject().AddComponent<Zelk::ItemSlot>();
    auto& icon = Panel(frame.gameObject(), "itemImage", 0, 0, 100, 100, engine::Color{1, 1, 1, 1});
    icon.raycastTarget = false;
    slot.itemImage = &icon;
    auto& amount = Label(frame.gameObject(), "itemAmountText", 30, -44, 60, 28, 20, kTextLight);
    slot.itemAmountText = &amount;
    auto& level = Element(frame.gameObject(), "equipmentLevelObject", -30, -44, 60, 28);
    slot.equipmentLevelObject = &level;
    slot.equipmentLevelText = &Label(level, "equipmentLevelText", 0, 0, 60, 28, 20, kTextLight);
    return slot;
}

void BuildDialog(engine::GameObject& root) {
    LinesFrame<DialogPopup>(root, "UI/dialog_title");
    // The dialog's window, as scripts name it.
    if (auto* window = root.Find("window")) window->SetName("DialogPopup");
}
void BuildWarp(engine::GameObject& root) { LinesFrame<WarpPortalPopup>(root, "UI/warp_title"); }

template <class P>
void BuildEquipmentPick(engine::GameObject& root, const char* title) {
    auto& popup = root.AddComponent<P>();
    auto& window = Frame(root, popup, title);
    auto& slot = Slot(window, "pickedSlot", 0, 20);
    // The slot starts with no item; the picker's callback in OpenPicker fills it.
    slot.Initialize(nullptr);
    popup.pickedSlot = &slot;
    popup.pickButton = &PickButton(window, "UI/item_select_title");
}

void BuildJunkShop(engine::GameObject& root) {
    auto& popup = LinesFrame<JunkShopPopup>(root, "UI/junk_shop_title");
    // LinesFrame returns the popup, not its window, so the window is looked up by name. The result
    // is used unchecked: the frame has to keep the name "window" up to this point.
    auto* window = root.Find("window");
    popup.pickButton = &PickButton(*window, "UI/item_multi_select_title");
}

void BuildGetItem(engine::GameObject& root) {
    auto& popup = root.AddComponent<GetItemUI>();
    auto& window = Frame(root, popup, "UI/get_item_title");
    // The row is 680 wide: five slots of 120 with gaps of 12 take 648, six would take 780.
    auto& content = Element(window, "content", 0, -20, kWindowW - 80, 140);
    auto& layout = content.AddComponent<engine::HorizontalLayoutGroup>();
    layout.spacing = 12;
    popup.content = &content;
}

}  // namespace

// The text is recorded even when there is no column to draw in. Labels are numbered by the count
// before the push, so the first is "line0", and the string is moved only after the label has used
// it.
void LinesPopup::AddLine(std::string line) {
    if (auto* column = content.Get()) {
        auto& label = Label(*column, "line" + std::to_string(lines.size()), 0, 0, kWindowW - 80, 40, 24, kTextLight,
                            engine::TextAnchor::MiddleLeft);
        label.SetText(line);
    }
    lines.push_back(std::move(line));
}

// Reduces an interaction record to one line by its runtime type. A dialog gives its first message,
// or an empty string if it has none; a type not tested here also gives an empty string.
std::string DialogPopup::FirstMessage(const Rpg::Network::Data::IAData& data) {
    if (const auto* dialog = dynamic_cast<const Rpg::Network::Data::IADialogData*>(&data)) {
        return dialog->messages.empty() ? std::string() : dialog->messages.front().text;
    }
    if (const auto* choose = dynamic_cast<const Rpg::Network::Data::IAChooseData*>(&data)) {
        std::string text;
        // The separator goes in only once there is text before it: ids "yes" and "no" become "yes
        // / no".
        for (const auto& option : choose->options) text += (text.empty() ? "" : " / ") + option.textId;
        return text;
    }
    if (const auto* shop = dynamic_cast<const Rpg::Network::Data::IAShopData*>(&data)) {
        return "shop " + std::to_string(shop->shopId);
    }
    return {};
}

engine::Task<void> DialogPopup::Initialize(UIDataPtr uiData) {
    {
        // The base must finish before lines are added. The block ends the base task's life before
        // the rest of the coroutine runs.
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    auto record = std::dynamic_pointer_cast<Zelk::Scene::Play::UI::DialogUIData>(uiData);
    if (record && record->iAData) {
        // The id is remembered for OnDestroy, and hasSession tells a real id from an unset one.
        // Records added later through AddDialog do not change it.
        sessionId = record->iAData->interactionSessionId;
        hasSession = true;
        AddDialog(record->iAData);
    }
}

// Appends one line and keeps the record. Null is ignored, and the line is made before the move
// because data is empty afterwards.
void DialogPopup::AddDialog(std::shared_ptr<Rpg::Network::Data::IAData> data) {
    if (!data) return;
    AddLine(FirstMessage(*data));
    records.push_back(std::move(data));
}

void DialogPopup::OnDestroy() {
    // Tells the HUD that this session's dialog is gone. A popup opened without a record has no
    // session to remove, and the HUD may already have been destroyed.
    if (hasSession) {
        using Zelk::Scene::Play::Controller::PlaySceneUIController;
        if (auto* hud = engine::FindFirstObjectOfType<PlaySceneUIController>()) hud->RemoveDialogSession(sessionId);
    }
    LinesPopup::OnDestroy();
}

engine::Task<void> WarpPortalPopup::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    if (auto record = std::dynamic_pointer_cast<Zelk::Scene::Play::UI::WarpPortalUIData>(uiData)) {
        // A map named "Harbor" with cost 50 reads "Harbor  (50)".
        for (const auto& node : record->worldMapDatas) AddLine(node.mapName + "  (" + std::to_string(node.warpCost) + ")");
    }
}

void EquipmentPickPopup::Awake() {
    PopupBase::Awake();
    // If pickButton is empty when Awake runs, no listener is added and nothing here tries again.
    if (auto* button = pickButton.Get()) Bind(button->onClick.AddListener([this] { OpenPicker(); }));
}

// Offers a copy of each item in the inventory's equipment category. With no login or no such
// category the list stays empty and the picker still opens.
void EquipmentPickPopup::OpenPicker() {
    auto data = std::make_shared<Zelk::SelectInventoryItemData>();
    if (const auto& login = SessionManager::Instance()->Session()) {
        const auto category = static_cast<int32_t>(Rpg::Network::Data::ItemCategory::EQUIPMENT);
        if (auto found = login->inventory.find(category); found != login->inventory.end()) {
            for (const auto& [slot, item] : found->second.items) {
                data->itemDatas.push_back(std::make_shared<Zelk::Network::Data::ZelkItemData>(item));
            }
        }
    }
    // The picker can answer after this popup has closed, so the callback goes through a handle and
    // ignores the choice when the popup is gone.
    engine::Handle<EquipmentPickPopup> self(this);
    data->callback = [self](Zelk::ItemDataPtr item) {
        auto* popup = self.Get();
        if (popup == nullptr) return;
        popup->picked = item;
        if (auto* slot = popup->pickedSlot.Get()) slot->Initialize(item);
    };
    auto opening = UIExtension::Open(data);
    // A click handler cannot await, so the opening task is handed off; the choice arrives through
    // the callback, not through this task.
    engine::FireAndForget(std::move(opening), "EquipmentPickPopup.OpenPicker");
}

void JunkShopPopup::Awake() {
    PopupBase::Awake();
    if (auto* button = pickButton.Get()) Bind(button->onClick.AddListener([this] { OpenPicker(); }));
}

void JunkShopPopup::OpenPicker() {
    auto data = std::make_shared<Zelk::MultiSelectInventoryItemUIData>();
    // Hands over the earlier selection. The answer replaces it as a whole, while lines pile up:
    // picking 3 items and then 5 leaves "3 x" and "5 x".
    data->selectedDatas = selected;
    engine::Handle<JunkShopPopup> self(this);
    data->callback = [self](std::vector<Zelk::ItemDataPtr> items) {
        auto* popup = self.Get();
        if (popup == nullptr) return;
        popup->selected = std::move(items);
        // Counts the popup's own list, since items has just been moved from.
        popup->AddLine(std::to_string(popup->selected.size()) + " x");
    };
    auto opening = UIExtension::Open(data);
    engine::FireAndForget(std::move(opening), "JunkShopPopup.OpenPicker");
}

engine::Task<void> GetItemUI::Initialize(UIDataPtr uiData) {
    {
        auto base = PopupBase::Initialize(uiData);
        co_await base;
    }
    auto record = std::dynamic_pointer_cast<Zelk::Scene::Play::UI::GetItemUIData>(uiData);
    auto* row = content.Get();
    // Checked only after the base is initialised, so without a record or row the popup still
    // opens, just with no slots.
    if (!record || row == nullptr) co_return;
    for (const auto& item : record->itemDatas) {
        auto& slot = Slot(*row, "slot" + std::to_string(slots.size()), 0, 0);
        slot.Initialize(std::make_shared<Zelk::Network::Data::ZelkItemData>(item));
        slots.emplace_back(&slot);
    }
}

// Has to run before one of these paths is opened. The two equipment popups share one builder that
// also takes a title, so lambdas reduce it to the root-only form that registration expects.
void RegisterHudScreenTemplates() {
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/DialogPopup", BuildDialog);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/WarpPortalPopup", BuildWarp);
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/EquipmentLevelUpPopup", [](engine::GameObject& root) {
        BuildEquipmentPick<EquipmentLevelUpPopup>(root, "UI/equipment_levelup_title");
    });
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/ReforgePopup", [](engine::GameObject& root) {
        BuildEquipmentPick<ReforgePopup>(root, "UI/reforge_title");
    });
    engine::Resources::RegisterTemplate("Prefabs/UI/Popup/JunkShopPopup", BuildJunkShop);
    engine::Resources::RegisterTemplate("Prefabs/UI/View/GetItemUI", BuildGetItem);
    Zelk::RegisterItemPickerTemplates();
}

}  // namespace Zelk::Screens::Hud
