#pragma once

#include "authoring/models/ModelBase.hpp"
#include "authoring/models/ItemType/ItemAdditional.hpp"

namespace ZelkEditor::Data::DBModels::ItemReward {

// Base of the reward family.
class ItemReward : public Serialization::FamilyRoot<ItemReward> {
public:
    AUTHORING_FAMILY_BASE(ItemReward);

    float rate = 1;

    static constexpr std::string_view TypeName = "ItemReward";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<ItemReward, void>(
            Field("rate", &ItemReward::rate));
    }
};

class Candidate : public Serialization::Derive<Candidate, ItemReward> {
public:
    List<Ref<ItemReward>> candidates{std::in_place};
    int32_t pickCount = 1;

    static constexpr std::string_view TypeName = "Candidate";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Candidate, ItemReward>(
            Field("candidates", &Candidate::candidates),
            Field("pickCount", &Candidate::pickCount));
    }
};

class Single : public Serialization::Derive<Single, ItemReward> {
public:
    int32_t minAmount = 1;
    int32_t maxAmount = 1;
    int32_t itemTypeId = 0;
    Ref<DBModels::ItemType::ItemAdditional> additional = New<DBModels::ItemType::ItemAdditional>();

    static constexpr std::string_view TypeName = "Single";
    static constexpr auto Fields() {
        using namespace Serialization;
        return FieldsOf<Single, ItemReward>(
            Field("minAmount", &Single::minAmount),
            Field("maxAmount", &Single::maxAmount),
            Field("itemTypeId", &Single::itemTypeId, IdOf(Tables::ItemType)),
            Field("additional", &Single::additional));
    }
};

}  // namespace ZelkEditor::Data::DBModels::ItemReward
