/*
 * Turns JSON text into typed records by recursion over each record's field list. ParseMetaTable
 * checks the outer array and calls ReadRecord for each entry; ReadRecord picks the concrete type,
 * Make creates it, and Fill sends each listed property through Read to ReadValue. ReadValue
 * chooses the conversion from the member's C++ type and goes back to ReadRecord for nested
 * records. Errors are thrown from any depth and are not caught here, so one bad value costs the
 * caller the whole table.
 */
#include "network/metadata/MetaDataJson.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "foundation/util/JsonNumber.hpp"
#include "network/metadata/ActionType.hpp"
#include "network/metadata/AttackType.hpp"
#include "network/metadata/CastType.hpp"
#include "network/metadata/ItemMaterial.hpp"
#include "network/metadata/ItemProperty.hpp"
#include "network/metadata/ItemType.hpp"
#include "network/metadata/MonsterType.hpp"
#include "network/metadata/ObjectType.hpp"
#include "network/metadata/QuestType.hpp"
#include "network/metadata/SkillType.hpp"

namespace Zelk::Network::MetaData {
namespace {

using nlohmann::json;

// These traits let ReadValue recognise vectors and shared pointers at compile time. Both are class
// types, so their branches have to come before the general class branch, which would try to read
// them as records.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Declared ahead because ReadValue and ReadRecord call each other.
template <class T>
std::shared_ptr<T> ReadRecord(const json& j);

template <class V>
void ReadValue(const json& j, V& out) {
    if constexpr (std::is_enum_v<V>) {
        out = Quorlo::Common::JsonEnum<V>(j);
    } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        // A number out of the field's range makes the table unreadable.
        out = Quorlo::Common::JsonInteger<V>(j);
    } else if constexpr (IsVector<V>::value) {
        // Needed because the json library also iterates over non-arrays: an object would yield its
        // values and a single number would yield itself.
        if (!j.is_array()) throw std::runtime_error("expected an array, got " + std::string(j.type_name()));
        V list;
        for (const json& element : j) {
            // A fresh value for each element, so nothing carries over from the one before. Null is
            // not skipped here as it is for a property: a null quest goal, for example, throws.
            typename V::value_type value{};
            ReadValue(element, value);
            list.push_back(std::move(value));
        }
        // Assigned only after every element was read, so a throw midway leaves the member as it
        // was.
        out = std::move(list);
    } else if constexpr (IsSharedPtr<V>::value) {
        out = ReadRecord<typename V::element_type>(j);
    } else if constexpr (std::is_class_v<V> && !std::is_same_v<V, std::string>) {
        // Nested records held by value, such as QuestGoal, are read into a temporary shared record
        // and copied out.
        out = *ReadRecord<V>(j);
    } else {
        // Strings, booleans and floating-point members end up here; get throws when the JSON value
        // has an incompatible type.
        out = j.get<V>();
    }
}

// Sets `out` from the property `key` when the object has it and it is not null.
template <class V>
void Read(const json& j, std::string_view key, V& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    ReadValue(*it, out);
}

// Gives empty text for a missing or null tag, which ReadRecord takes as the base type. A tag that
// is not a string throws.
std::string TypeTag(const json& j) {
    const auto it = j.find("$type");
    if (it == j.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// Being noreturn, it lets the tagged branches of ReadRecord end without a return value.
[[noreturn]] void UnknownSubtype(const char* base, const std::string& tag) {
    throw std::runtime_error(std::string("unknown \"$type\" \"") + tag + "\" for " + base);
}

// Fills every field the record's field list names, base records first.
template <class T>
void Fill(const json& j, T& r) {
    // For {"$type": "Ranged", "id": 7, "rangedResource": "arrow"} this sets id from AttackType's
    // list, then rangedResource from the subtype's; moveSpeed has no property and stays 0.
    ForEachField<T>([&](const auto& field) { Read(j, field.name, r.*field.member); });
}

template <class T>
std::shared_ptr<T> Make(const json& j) {
    auto record = std::make_shared<T>();
    Fill(j, *record);
    return record;
}

template <class T>
std::shared_ptr<T> ReadRecord(const json& j) {
    // Without this check a number or an array would pass as a record with nothing but defaults,
    // because find on a non-object simply reports that the key is absent.
    if (!j.is_object()) throw std::runtime_error("expected an object, got " + std::string(j.type_name()));
    if constexpr (std::is_same_v<T, AttackType>) {
        const std::string tag = TypeTag(j);
        if (tag.empty()) return Make<AttackType>(j);
        if (tag == "Immediate") return Make<AttackTypeImmediate>(j);
        if (tag == "Ranged") return Make<AttackTypeRanged>(j);
        UnknownSubtype("AttackType", tag);
    } else if constexpr (std::is_same_v<T, CastType>) {
        const std::string tag = TypeTag(j);
        if (tag.empty()) return Make<CastType>(j);
        if (tag == "Immediate") return Make<CastTypeImmediate>(j);
        if (tag == "Object") return Make<CastTypeObject>(j);
        if (tag == "Position") return Make<CastTypePosition>(j);
        UnknownSubtype("CastType", tag);
    } else if constexpr (std::is_same_v<T, ObjectType>) {
        const std::string tag = TypeTag(j);
        if (tag.empty()) return Make<ObjectType>(j);
        // Tags are not class names: "Object" selects OBJType, while an ObjectType proper is what
        // an untagged entry becomes.
        if (tag == "Object") return Make<OBJType>(j);
        if (tag == "Jammer") return Make<JammerType>(j);
        if (tag == "NPC") return Make<NPCType>(j);
        UnknownSubtype("ObjectType", tag);
    } else {
        return Make<T>(j);
    }
}

}  // namespace

template <class T>
std::vector<std::shared_ptr<T>> ParseMetaTable(const std::string& content) {
    const json document = json::parse(content);
    if (!document.is_array()) {
        throw std::runtime_error("a meta-data table must be a JSON array, got " + std::string(document.type_name()));
    }
    std::vector<std::shared_ptr<T>> table;
    // An upper bound, since null entries are skipped below; the result holds no null pointers and
    // keeps the order of the array.
    table.reserve(document.size());
    for (const json& element : document) {
        // A null entry would be a record nobody can read; it is left out of the list.
        if (element.is_null()) continue;
        table.push_back(ReadRecord<T>(element));
    }
    return table;
}

// The template body is visible in this source file alone, so other sources can link only against
// the instantiations listed here. A new table type needs its own line.
template std::vector<std::shared_ptr<MonsterType>> ParseMetaTable<MonsterType>(const std::string&);
template std::vector<std::shared_ptr<SkillType>> ParseMetaTable<SkillType>(const std::string&);
template std::vector<std::shared_ptr<ActionType>> ParseMetaTable<ActionType>(const std::string&);
template std::vector<std::shared_ptr<AttackType>> ParseMetaTable<AttackType>(const std::string&);
template std::vector<std::shared_ptr<ItemType>> ParseMetaTable<ItemType>(const std::string&);
template std::vector<std::shared_ptr<ObjectType>> ParseMetaTable<ObjectType>(const std::string&);
template std::vector<std::shared_ptr<QuestType>> ParseMetaTable<QuestType>(const std::string&);
template std::vector<std::shared_ptr<ZelkItemProperty>> ParseMetaTable<ZelkItemProperty>(const std::string&);
template std::vector<std::shared_ptr<ItemMaterial>> ParseMetaTable<ItemMaterial>(const std::string&);

}  // namespace Zelk::Network::MetaData
