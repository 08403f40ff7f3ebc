#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/Interaction/Interaction.hpp"
#include "authoring/models/CommonData/CommonData.hpp"

namespace ZelkEditor::Data::DBModels::ObjectType {

// Base of the object-type family: a kind of object placed in maps. A null `greetingMessage` or
// `interactionIds` read from JSON becomes a new message or an empty list.
class ObjectType : public Serialization::FamilyRoot<ObjectType> {
public:
    AUTHORING_FAMILY_BASE(ObjectType);

    String nameTextId = "";
    String modelResource{};
    Ref<DBModels::CommonData::PlayerMessage> greetingMessage = New<DBModels::CommonData::PlayerMessage>();
    List<int32_t> interactionIds{std::in_place};
    Ref<DBModels::Interaction::Interaction> defaultInteraction{};
    int32_t angleDegree = 0;
    bool warpObject = false;
    float resourceHeight = 0;
    String thumbnailResource{};
    String npcJobNameTextId{};
    Rpg::Network::Data::NPCJob npcJob = Rpg::Network::Data::NPCJob::NONE;

    // Run after the object was read.
    void OnDeserialized() {
        if (!greetingMessage) greetingMessage = New<CommonData::PlayerMessage>();
        if (!interactionIds) interactionIds.emplace();
    }

    static constexpr std::string_view TypeName = "ObjectType";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ObjectType, void>(
            Field("nameTextId", &ObjectType::nameTextId, Required() | TextId()),
            Field("modelResource", &ObjectType::modelResource),
            Field("greetingMessage", &ObjectType::greetingMessage),
            Field("interactionIds", &ObjectType::interactionIds, IdOf(Tables::Interaction)),
            Field("defaultInteraction", &ObjectType::defaultInteraction),
            Field("angleDegree", &ObjectType::angleDegree),
            Field("warpObject", &ObjectType::warpObject),
            Field("resourceHeight", &ObjectType::resourceHeight),
            Field("thumbnailResource", &ObjectType::thumbnailResource),
            Field("npcJobNameTextId", &ObjectType::npcJobNameTextId, TextId() | Required()),
            Field("npcJob", &ObjectType::npcJob));
    }
};

class Object : public Serialization::Derive<Object, ObjectType> {
public:
    static constexpr std::string_view TypeName = "Object";
    static constexpr auto Fields() { return Serialization::FieldsOf<Object, ObjectType>(); }
};

class NPC : public Serialization::Derive<NPC, ObjectType> {
public:
    String portraitResource = "";

    static constexpr std::string_view TypeName = "NPC";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<NPC, ObjectType>(
            Field("portraitResource", &NPC::portraitResource));
    }
};

class Monster : public Serialization::Derive<Monster, ObjectType> {
public:
    static constexpr std::string_view TypeName = "Monster";
    static constexpr auto Fields() { return Serialization::FieldsOf<Monster, ObjectType>(); }
};

class Jammer : public Serialization::Derive<Jammer, ObjectType> {
public:
    static constexpr std::string_view TypeName = "Jammer";
    static constexpr auto Fields() { return Serialization::FieldsOf<Jammer, ObjectType>(); }
};

}  // namespace ZelkEditor::Data::DBModels::ObjectType
