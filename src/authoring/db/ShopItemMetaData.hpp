/*
 * Holds a shop item whose key is computed from its own fields instead of being stored, so a change
 * of shop, category or slot changes the key too. Both ways of copying go through CopyFields, which
 * hands the whole row to CopyRecordInto; they differ in the editor-side state and in the label.
 */
#pragma once

#include <string>

#include "authoring/common/ItemCategoryName.hpp"
#include "authoring/db/BaseModel.hpp"
#include "network/records/rpg/RpgEnums.hpp"

namespace ZelkEditor::Data::DB {

// One item of a shop; its key is "shop category slot".
template <class T>
class ShopItemMetaData : public CustomStringIDMode {
public:
    String editorLabel = "";
    int32_t shop_id = -1;
    Rpg::Network::Data::ItemCategory item_category_id = Rpg::Network::Data::ItemCategory::CONSUMABLE;
    int32_t slot_id = 0;
    int32_t item_type_id = 0;
    int32_t price = 0;
    Common::Enums::PriceType price_type = Common::Enums::PriceType::MONEY;

    // The spaces keep keys apart whose digits would otherwise run together: shop 1 with category
    // value 12 begins "1 12", shop 11 with value 2 begins "11 2".
    String GetID() const override {
        return std::to_string(shop_id) + " " + std::to_string(static_cast<int32_t>(item_category_id)) + " " +
               std::to_string(slot_id);
    }
    void UpdateNameForEditor() override {
        NameForEditor = std::to_string(shop_id) + "," + Common::ItemCategoryName(item_category_id) + "," +
                        std::to_string(slot_id) + " - " + editorLabel.value_or("");
    }
    void Copy(BaseModel& dest) const override {
        // Copies the editor-side state separately, because Fields() does not list it.
        BaseModel::Copy(dest);
        CopyFields(dynamic_cast<ShopItemMetaData&>(dest));
    }
    void DeepCopyCustom(ShopItemMetaData& dest) const {
        CopyFields(dest);
        // Reads the label from dest, so it must come after CopyFields has filled dest; "Sword"
        // then becomes "Sword_Copy".
        dest.editorLabel = CopyLabel(dest.editorLabel);
    }

    static constexpr auto Fields() {
        using namespace Serialization;
        using Common::Enums::MetaDataTables;
        return FieldsOf<ShopItemMetaData, CustomStringIDMode>(
            Field("editorLabel", &ShopItemMetaData::editorLabel, ListColumn(150) | PairReceive("keyword")),
            Field("shop_id", &ShopItemMetaData::shop_id, ListColumn() | IdOf(MetaDataTables::Shop)),
            Field("item_category_id", &ShopItemMetaData::item_category_id, ListColumn()),
            Field("slot_id", &ShopItemMetaData::slot_id, ListColumn()),
            Field("item_type_id", &ShopItemMetaData::item_type_id,
                  PairSend("keyword", true) | ListColumn() | IdOf(MetaDataTables::ItemType)),
            Field("price", &ShopItemMetaData::price), Field("price_type", &ShopItemMetaData::price_type));
    }

private:
    void CopyFields(ShopItemMetaData& dest) const { Serialization::CopyRecordInto(dest, *this); }
};

}  // namespace ZelkEditor::Data::DB
