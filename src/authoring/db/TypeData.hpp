/*
 * Pairs an inherited int id with a label and a type text, where the label starts empty and the
 * type starts null.
 */
#pragma once

#include <string>

#include "authoring/db/BaseModel.hpp"

namespace ZelkEditor::Data::DB {

// No member uses T, but each T makes a separate class, so Copy into a TypeData of another T throws
// std::bad_cast.
template <class T>
class TypeData : public IntIDModel {
public:
    String editorLabel = "";
    String type;

    void UpdateNameForEditor() override { NameForEditor = IdAndLabel(id, editorLabel); }
    // A full copy of the row: id, label and type.
    void Copy(BaseModel& dest) const override {
        IntIDModel::Copy(dest);
        auto& row = dynamic_cast<TypeData&>(dest);
        row.editorLabel = editorLabel;
        row.type = type;
    }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<TypeData, IntIDModel>(Field("editorLabel", &TypeData::editorLabel),
                                              Field("type", &TypeData::type));
    }
};

}  // namespace ZelkEditor::Data::DB
