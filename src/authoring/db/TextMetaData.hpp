#pragma once

#include "authoring/db/BaseModel.hpp"

namespace ZelkEditor::Data::DB {

// A row of the Text table: one text in each language, keyed by a text id.
template <class T>
class TextMetaData : public StringIDModel {
public:
    int32_t version = 0;
    String editorLabel = "";
    String ko;
    String en;
    String jp;
    String ar;

    void UpdateNameForEditor() override { NameForEditor = id.value_or("") + " - " + editorLabel.value_or(""); }
    void Copy(BaseModel& dest) const override {
        StringIDModel::Copy(dest);
        CopyTexts(dynamic_cast<TextMetaData&>(dest));
    }
    // Makes dest a duplicate with the same id and the label + "_Copy".
    void DeepCopyCustom(TextMetaData& dest) const {
        CopyTexts(dest);
        dest.id = id;
        dest.editorLabel = CopyLabel(editorLabel);
    }
    int32_t GetVersion() const override { return version; }
    void SetVersion(int32_t value) override { version = value; }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<TextMetaData, StringIDModel>(
            Field("version", &TextMetaData::version, ReadOnly()),
            Field("editorLabel", &TextMetaData::editorLabel, ListColumn()), Field("ko", &TextMetaData::ko, ListColumn()),
            Field("en", &TextMetaData::en, ListColumn()), Field("jp", &TextMetaData::jp), Field("ar", &TextMetaData::ar));
    }

private:
    void CopyTexts(TextMetaData& dest) const {
        dest.editorLabel = editorLabel;
        dest.ko = ko;
        dest.en = en;
        dest.jp = jp;
        dest.ar = ar;
    }
};

}  // namespace ZelkEditor::Data::DB
