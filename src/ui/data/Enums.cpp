/*
 * Translates screen types to names and back, and scene types to names. Both screen lookups share
 * one table in which an entry's position is its enumerator's value, so QuestPopup = 5 is the sixth
 * string. The PrefabPath methods append these names to a folder, so changing a string changes
 * which template is requested.
 */
#include "ui/data/Enums.hpp"

#include <array>

namespace Zelk::Common::Data {

namespace {

// Keep the order of Enums::UIType. An extra name fails to compile, but a missing one leaves an
// empty name at the end.
constexpr std::array<std::string_view, Enums::kUITypeCount> kUITypeNames = {
    "ServerSelectPopup",
    "InventoryPopup",
    "ItemInfoPopup",
    "EquipmentInfoPopup",
    "DialogPopup",
    "QuestPopup",
    "ShopPopup",
    "ShopTradePopup",
    "SkillToolTipUI",
    "SkillToolTipUI_NonButton",
    "SkillPopup",
    "SkillQuickSlotAssignPopup",
    "SocialPopup",
    "SocialMenuUI",
    "SocialChatPopup",
    "PlayerInfoPopup",
    "WorldMapPopup",
    "WarpPortalPopup",
    "ChannelChangePopup",
    "CashShopUI",
    "EquipmentLevelUpPopup",
    "EquipmentLevelUpResultPopup",
    "SelectInventoryItemPopup",
    "ReforgePopup",
    "ReforgeMetalSelectPopup",
    "ReforgeResultPopup",
    "MultiSelectInventoryItemPopup",
    "ModalPopup",
    "InputModalPopup",
    "InputNameModalPopup",
    "GoodsModalPopup",
    "AmountModalPopup",
    "CharacterStatPopup",
    "TermsPopup",
    "GameResultUI",
    "GetItemUI",
    "JunkShopPopup",
    "OptionSettingPopup",
};

}  // namespace

std::string_view UITypeName(UIType type) {
    const auto index = static_cast<int32_t>(type);
    // Stops values such as -1 or 38 from indexing outside the table.
    if (index < 0 || index >= Enums::kUITypeCount) return {};
    return kUITypeNames[static_cast<size_t>(index)];
}

// Exact, case-sensitive scan; "questpopup" gives nullopt.
std::optional<UIType> UITypeFromName(std::string_view name) {
    for (size_t i = 0; i < kUITypeNames.size(); ++i) {
        if (kUITypeNames[i] == name) return static_cast<UIType>(i);
    }
    return std::nullopt;
}

std::string_view SceneTypeName(SceneType type) {
    switch (type) {
        case SceneType::Splash: return "Splash";
        case SceneType::Login: return "Login";
        case SceneType::Play: return "Play";
    }
    return {};
}

}  // namespace Zelk::Common::Data
