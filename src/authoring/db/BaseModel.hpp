#pragma once
// Base of every row of the authoring tool's tables.

#include <cstdint>
#include <string>

#include "authoring/serialization/JsonForm.hpp"
#include "authoring/serialization/Types.hpp"

namespace ZelkEditor::Data::DB {

class BaseModel {
public:
    BaseModel() = default;
    virtual ~BaseModel() = default;

    // Editor-side state, never serialised.
    std::string NameForEditor = "";
    bool IsTemp = false;
    bool isUpdate = false;

    // Called before the row is written.
    virtual void OnBeforeSerialize() {}
    // Called after the row is read; false with a message when the row cannot be used.
    virtual bool OnAfterDeserialize(std::string& errorMessage) {
        (void)errorMessage;
        return true;
    }
    // Rebuilds NameForEditor.
    virtual void UpdateNameForEditor() {}
    // Copies this row into dest, which must be of this row's class (std::bad_cast otherwise,
    // after the fields of the classes both share were copied).
    virtual void Copy(BaseModel& dest) const {
        dest.NameForEditor = NameForEditor;
        dest.IsTemp = IsTemp;
        dest.isUpdate = isUpdate;
    }
    // A new U with its defaults into which this row was copied.
    template <class U>
    U DeepCopy() const {
        U copy;
        Copy(copy);
        return copy;
    }
    // Checks that the row's record survives a copy and a write/read cycle.
    virtual bool JsonSerializeAndDeserializeLog(std::string& outJsonString) {
        outJsonString = "Not InstanceData";
        return false;
    }
    virtual String GetJsonData() const { return std::string(); }
    virtual int32_t GetVersion() const { return 0; }
    virtual void SetVersion(int32_t version) { (void)version; }

    static constexpr auto Fields() { return Serialization::FieldsOf<BaseModel, void>(); }

protected:
    BaseModel(const BaseModel&) = default;
    BaseModel& operator=(const BaseModel&) = default;
};

// "{id} - {label}", the display name of a row with an int id.
inline std::string IdAndLabel(int32_t id, const String& label) { return std::to_string(id) + " - " + label.value_or(""); }
// The label of a duplicate meant as a new row.
inline String CopyLabel(const String& label) { return label.value_or("") + "_Copy"; }

class IIntGetID {
public:
    virtual ~IIntGetID() = default;
    virtual int32_t GetID() const = 0;
};

class IStringGetID {
public:
    virtual ~IStringGetID() = default;
    virtual String GetID() const = 0;
};

class IntIDModel : public BaseModel, public IIntGetID {
public:
    int32_t id = -1;

    int32_t GetID() const override { return id; }
    void Copy(BaseModel& dest) const override {
        BaseModel::Copy(dest);
        dynamic_cast<IntIDModel&>(dest).id = id;
    }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<IntIDModel, BaseModel>(Field("id", &IntIDModel::id, ListColumn(50) | ReadOnly()));
    }
};

class StringIDModel : public BaseModel, public IStringGetID {
public:
    String id = "";

    String GetID() const override { return id; }
    void Copy(BaseModel& dest) const override {
        BaseModel::Copy(dest);
        dynamic_cast<StringIDModel&>(dest).id = id;
    }

    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<StringIDModel, BaseModel>(Field("id", &StringIDModel::id, ListColumn(300)));
    }
};

// A row whose key a subclass computes.
class CustomIntIDModel : public BaseModel, public IIntGetID {
public:
    int32_t GetID() const override { return -1; }
    static constexpr auto Fields() { return Serialization::FieldsOf<CustomIntIDModel, BaseModel>(); }
};

class CustomStringIDMode : public BaseModel, public IStringGetID {
public:
    String GetID() const override { return std::string(); }
    static constexpr auto Fields() { return Serialization::FieldsOf<CustomStringIDMode, BaseModel>(); }
};

}  // namespace ZelkEditor::Data::DB
