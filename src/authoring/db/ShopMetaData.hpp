/*
 * Adds a label to the int id a shop row inherits; a full copy lets IntIDModel::Copy handle the id
 * and the editor-side state before the label follows.
 */
#pragma once

#include <string>

#include "authoring/db/BaseModel.hpp"

namespace ZelkEditor::Data::DB {

// A shop row; it opens the shop-item table by its id.
template <class T>
class ShopMetaData : public IntIDModel {
public:
    String editorLabel = "";

    static constexpr OtherEditorOpen ClassMark{OtherEditorOpen::OtherEditorOpenType::MetaData_IdKeyword,
                                               Common::Enums::MetaDataTables::Shop_Item};

    void UpdateNameForEditor() override { NameForEditor = IdAndLabel(id, editorLabel); }
    void Copy(BaseModel& dest) const override {
        IntIDModel::Copy(dest);
        dynamic_cast<ShopMetaData&>(dest).editorLabel = editorLabel;
    }
    // Leaves dest's id alone, so the duplicate does not take over this shop's key; a null label
    // becomes "_Copy".
    void DeepCopyCustom(ShopMetaData& dest) const { dest.editorLabel = CopyLabel(editorLabel); }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ShopMetaData, IntIDModel>(Field("editorLabel", &ShopMetaData::editorLabel, ListColumn(150)));
    }
};

}  // namespace ZelkEditor::Data::DB
