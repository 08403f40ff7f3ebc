#include "network/metadata/MetaDataJson.hpp"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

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

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::shared_ptr<T> ReadRecord(const json& j);

template <class V>
void ReadValue(const json& j, V& out) {
    if constexpr (std::is_enum_v<V>) {
        out = static_cast<V>(j.get<std::underlying_type_t<V>>());
    } else if constexpr (IsVector<V>::value) {
        if (!j.is_array()) throw std::runtime_error("expected an array, got " + std::string(j.type_name()));
        V list;
        for (const json& element : j) {
            typename V::value_type value{};
            ReadValue(element, value);
            list.push_back(std::move(value));
        }
        out = std::move(list);
    } else if constexpr (IsSharedPtr<V>::value) {
        out = ReadRecord<typename V::element_type>(j);
    } else if constexpr (std::is_class_v<V> && !std::is_same_v<V, std::string>) {
        out = *ReadRecord<V>(j);
    } else {
        out = j.get<V>();
    }
}

// Sets `out` from the property `key` when the object has it and it is not null.
template <class V>
void Read(const json& j, const char* key, V& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    ReadValue(*it, out);
}

std::string TypeTag(const json& j) {
    const auto it = j.find("$type");
    if (it == j.end() || it->is_null()) return {};
    return it->get<std::string>();
}

[[noreturn]] void UnknownSubtype(const char* base, const std::string& tag) {
    throw std::runtime_error(std::string("unknown \"$type\" \"") + tag + "\" for " + base);
}

void Fill(const json& j, MonsterType& r) {
    Read(j, "id", r.id);
    Read(j, "nameTextId", r.nameTextId);
    Read(j, "modelResource", r.modelResource);
    Read(j, "resourceHeight", r.resourceHeight);
    Read(j, "dieSoundResource", r.dieSoundResource);
    Read(j, "hitSoundResource", r.hitSoundResource);
    Read(j, "ore", r.ore);
    Read(j, "boss", r.boss);
    Read(j, "thumbnailResource", r.thumbnailResource);
}

void Fill(const json& j, SkillType& r) {
    Read(j, "id", r.id);
    Read(j, "nameTextId", r.nameTextId);
    Read(j, "descriptionTextId", r.descriptionTextId);
    Read(j, "coolTimeMillis", r.coolTimeMillis);
    Read(j, "consumeMP", r.consumeMP);
    Read(j, "actionTypeIds", r.actionTypeIds);
    Read(j, "maxRange", r.maxRange);
    Read(j, "thumbnailResource", r.thumbnailResource);
    Read(j, "skillSoundResource", r.skillSoundResource);
    Read(j, "castType", r.castType);
}

void Fill(const json& j, ActionType& r) {
    Read(j, "id", r.id);
    Read(j, "preDelayMillis", r.preDelayMillis);
    Read(j, "postDelayMillis", r.postDelayMillis);
    Read(j, "defaultAttack", r.defaultAttack);
    Read(j, "actionSound", r.actionSound);
    Read(j, "actionAnimation", r.actionAnimation);
}

void Fill(const json& j, AttackType& r) {
    Read(j, "id", r.id);
    Read(j, "applyType", r.applyType);
    Read(j, "hitSoundResource", r.hitSoundResource);
    Read(j, "hitResources", r.hitResources);
    Read(j, "disappearResource", r.disappearResource);
    Read(j, "moveSpeed", r.moveSpeed);
    Read(j, "livetimeMillis", r.livetimeMillis);
}

void Fill(const json& j, AttackTypeRanged& r) {
    Fill(j, static_cast<AttackType&>(r));
    Read(j, "rangedResource", r.rangedResource);
}

void Fill(const json& j, ItemType& r) {
    Read(j, "id", r.id);
    Read(j, "nameTextId", r.nameTextId);
    Read(j, "descriptionTextId", r.descriptionTextId);
    Read(j, "itemCategory", r.itemCategory);
    Read(j, "modelResource", r.modelResource);
    Read(j, "thumbnailResource", r.thumbnailResource);
    Read(j, "equipmentResource", r.equipmentResource);
    Read(j, "useSoundResource", r.useSoundResource);
    Read(j, "consumable", r.consumable);
    Read(j, "transformable", r.transformable);
    Read(j, "price", r.price);
    Read(j, "priceType", r.priceType);
    Read(j, "itemAttributes", r.itemAttributes);
    Read(j, "castType", r.castType);
    Read(j, "defaultAttackTypeId", r.defaultAttackTypeId);
}

void Fill(const json&, CastType&) {}

void Fill(const json& j, CastTypeObject& r) { Read(j, "maxRange", r.maxRange); }

void Fill(const json& j, CastTypePosition& r) { Read(j, "maxRange", r.maxRange); }

void Fill(const json& j, ObjectInfo& r) { Read(j, "speakerTextId", r.speakerTextId); }

void Fill(const json& j, ObjectType& r) {
    Read(j, "id", r.id);
    Read(j, "nameTextId", r.nameTextId);
    Read(j, "type", r.type);
    Read(j, "modelResource", r.modelResource);
    Read(j, "resourceHeight", r.resourceHeight);
    Read(j, "greetingMessage", r.greetingMessage);
    Read(j, "warpObject", r.warpObject);
    Read(j, "thumbnailResource", r.thumbnailResource);
    Read(j, "npcJobNameTextId", r.npcJobNameTextId);
    Read(j, "npcJob", r.npcJob);
}

void Fill(const json& j, NPCType& r) {
    Fill(j, static_cast<ObjectType&>(r));
    Read(j, "portraitResource", r.portraitResource);
}

void Fill(const json& j, QuestGoal& r) {
    Read(j, "goalTextId", r.goalTextId);
    Read(j, "iconResource", r.iconResource);
}

void Fill(const json& j, QuestType& r) {
    Read(j, "id", r.id);
    Read(j, "nameTextId", r.nameTextId);
    Read(j, "descriptionTextId", r.descriptionTextId);
    Read(j, "finishDescriptionTextId", r.finishDescriptionTextId);
    Read(j, "goals", r.goals);
    Read(j, "locationMapId", r.locationMapId);
}

void Fill(const json& j, ZelkItemProperty& r) {
    Read(j, "id", r.id);
    Read(j, "textId", r.textId);
    Read(j, "availableProperties", r.availableProperties);
}

void Fill(const json& j, ItemMaterial& r) {
    Read(j, "id", r.id);
    Read(j, "textId", r.textId);
    Read(j, "materialLevel", r.materialLevel);
    Read(j, "prevMaterialCondition", r.prevMaterialCondition);
}

template <class T>
std::shared_ptr<T> Make(const json& j) {
    auto record = std::make_shared<T>();
    Fill(j, *record);
    return record;
}

template <class T>
std::shared_ptr<T> ReadRecord(const json& j) {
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
    table.reserve(document.size());
    for (const json& element : document) {
        // A null entry would be a record nobody can read; it is left out of the list.
        if (element.is_null()) continue;
        table.push_back(ReadRecord<T>(element));
    }
    return table;
}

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
