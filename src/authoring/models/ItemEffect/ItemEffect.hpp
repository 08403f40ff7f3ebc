#pragma once

#include "authoring/models/ModelBase.hpp"

namespace ZelkEditor::Data::DBModels::ItemEffect {

// Base of the item effect family.
class ItemEffect : public Serialization::FamilyRoot<ItemEffect> {
public:
    AUTHORING_FAMILY_BASE(ItemEffect);

    int32_t id = 0;

    static constexpr std::string_view TypeName = "ItemEffect";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemEffect, void>(
            Field("id", &ItemEffect::id));
    }
};

class HP : public Serialization::Derive<HP, ItemEffect> {
public:
    int32_t value = 0;

    static constexpr std::string_view TypeName = "HP";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<HP, ItemEffect>(
            Field("value", &HP::value));
    }
};

class Buff : public Serialization::Derive<Buff, ItemEffect> {
public:
    int32_t statId = 0;

    static constexpr std::string_view TypeName = "Buff";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Buff, ItemEffect>(
            Field("statId", &Buff::statId));
    }
};

class Cube : public Serialization::Derive<Cube, ItemEffect> {
public:
    float power = 0;

    static constexpr std::string_view TypeName = "Cube";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Cube, ItemEffect>(
            Field("power", &Cube::power));
    }
};

class Stat : public Serialization::Derive<Stat, ItemEffect> {
public:
    int32_t stat = 0;

    static constexpr std::string_view TypeName = "Stat";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Stat, ItemEffect>(
            Field("stat", &Stat::stat));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ItemEffect
