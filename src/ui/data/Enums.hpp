#pragma once
// The enumerations that name screens, their animation lists and the scenes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelk::Common::Data {

struct Enums {
    enum class UIEntity : int32_t { View = 0, Popup = 1 };

    enum class UIAnimationType : int32_t { Common = 0, Nothing = 1 };

    enum class SceneType : int32_t { Splash = 0, Login = 1, Play = 2 };

    // The screen types; the enumerator name is the name of the screen's template.
    enum class UIType : int32_t {
        ServerSelectPopup = 0,
        InventoryPopup = 1,
        ItemInfoPopup = 2,
        EquipmentInfoPopup = 3,
        DialogPopup = 4,
        QuestPopup = 5,
        ShopPopup = 6,
        ShopTradePopup = 7,
        SkillToolTipUI = 8,
        SkillToolTipUI_NonButton = 9,
        SkillPopup = 10,
        SkillQuickSlotAssignPopup = 11,
        SocialPopup = 12,
        SocialMenuUI = 13,
        SocialChatPopup = 14,
        PlayerInfoPopup = 15,
        WorldMapPopup = 16,
        WarpPortalPopup = 17,
        ChannelChangePopup = 18,
        CashShopUI = 19,
        EquipmentLevelUpPopup = 20,
        EquipmentLevelUpResultPopup = 21,
        SelectInventoryItemPopup = 22,
        ReforgePopup = 23,
        ReforgeMetalSelectPopup = 24,
        ReforgeResultPopup = 25,
        MultiSelectInventoryItemPopup = 26,
        ModalPopup = 27,
        InputModalPopup = 28,
        InputNameModalPopup = 29,
        GoodsModalPopup = 30,
        AmountModalPopup = 31,
        CharacterStatPopup = 32,
        TermsPopup = 33,
        GameResultUI = 34,
        GetItemUI = 35,
        JunkShopPopup = 36,
        OptionSettingPopup = 37,
    };
    static constexpr int kUITypeCount = 38;
};

using UIType = Enums::UIType;
using UIEntity = Enums::UIEntity;
using SceneType = Enums::SceneType;

// The enumerator name of a screen type ("" for a value outside the enumeration).
std::string_view UITypeName(UIType type);
std::optional<UIType> UITypeFromName(std::string_view name);
// "Splash", "Login", "Play" ("" outside the enumeration).
std::string_view SceneTypeName(SceneType type);

}  // namespace Zelk::Common::Data
