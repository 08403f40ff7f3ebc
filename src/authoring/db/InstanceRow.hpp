#pragma once
// A row that carries one record of class T; its JSON travels as compact text in `data`.
// InstanceData<T> and MapInstanceData<T> are two row classes of this one shape.
//
// Writing a row writes `data` as it stands: the tool calls OnBeforeSerialize first to
// refresh it from `instance`, and OnAfterDeserialize after reading to rebuild `instance`.

#include <exception>
#include <spdlog/spdlog.h>
#include <string>

#include "authoring/db/BaseModel.hpp"

namespace ZelkEditor::Data::DB {

template <class Self, class T>
class InstanceRow : public IntIDModel {
public:
    String editorLabel = "";
    String data;
    int32_t version = 0;
    Ref<T> instance = Ref<T>::Make();  // not serialised

    void OnBeforeSerialize() override {
        IntIDModel::OnBeforeSerialize();
        data = Serialization::ToJsonText(instance);
    }

    // Rebuilds `instance` from `data`; on failure keeps the previous instance, logs the row's
    // id with the message and returns false.
    bool OnAfterDeserialize(std::string& errorMessage) override {
        errorMessage = "";
        try {
            IntIDModel::OnAfterDeserialize(errorMessage);
            if (!data) throw Serialization::JsonReadError("the row holds no record text");
            instance = Serialization::FromJsonText<Ref<T>>(*data);
            return true;
        } catch (const std::exception& e) {
            errorMessage = e.what();
            spdlog::info("Error  ID : {} ErrorMessage : {}", GetID(), errorMessage);
            return false;
        }
    }

    void UpdateNameForEditor() override { NameForEditor = IdAndLabel(id, editorLabel); }

    void Copy(BaseModel& dest) const override {
        IntIDModel::Copy(dest);
        auto& row = dynamic_cast<Self&>(dest);
        row.instance = instance;
        row.editorLabel = editorLabel;
        row.data = data;
    }

    // Makes dest a duplicate meant as a new row: label + "_Copy", the record duplicated;
    // dest keeps its own id, data and version.
    void DeepCopyCustom(Self& dest) const {
        dest.editorLabel = CopyLabel(editorLabel);
        dest.instance = instance;
    }

    bool JsonSerializeAndDeserializeLog(std::string& outJsonString) override {
        outJsonString = "Copy";
        try {
            Self copy;
            Copy(copy);
            outJsonString = "Serialize";
            copy.OnBeforeSerialize();
            outJsonString = Serialization::ToJsonText(copy.instance);
            (void)Serialization::FromJsonText<Ref<T>>(outJsonString);
            return true;
        } catch (const std::exception& e) {
            outJsonString += " Error : ";
            outJsonString += e.what();
            return false;
        }
    }

    String GetJsonData() const override { return data; }
    int32_t GetVersion() const override { return version; }
    void SetVersion(int32_t value) override { version = value; }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Self, IntIDModel>(FieldAs<Self>("editorLabel", &InstanceRow::editorLabel, ListColumn(150)),
                                          FieldAs<Self>("data", &InstanceRow::data, ReadOnly()),
                                          FieldAs<Self>("version", &InstanceRow::version, ReadOnly()));
    }
};

template <class T>
class InstanceData : public InstanceRow<InstanceData<T>, T> {};

template <class T>
class MapInstanceData : public InstanceRow<MapInstanceData<T>, T> {};

}  // namespace ZelkEditor::Data::DB
