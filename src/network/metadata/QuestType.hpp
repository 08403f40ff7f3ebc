/*
 * Describes a quest and its goals as two plain records. The reader fills QuestType through
 * Fields() and, for the goals array, reads each element as a QuestGoal through that type's own
 * list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "network/codec/Fields.hpp"

namespace Zelk::Network::MetaData {

struct QuestGoal {
    std::string goalTextId;
    std::string iconResource;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.QuestGoal";
    static constexpr auto Fields() {
        return std::make_tuple(Field("goalTextId", &QuestGoal::goalTextId),
                               Field("iconResource", &QuestGoal::iconResource));
    }
};

// One entry of the quest table.
struct QuestType {
    int32_t id = 0;
    std::string nameTextId;
    std::string descriptionTextId;
    std::string finishDescriptionTextId;
    // Held by value and in the order of the JSON array; empty when the property is missing or
    // null. Each element must be an object, and one that is not makes the whole quest table fail.
    std::vector<QuestGoal> goals;
    int32_t locationMapId = 0;

    using Base = void;
    static constexpr std::string_view TypeName = "Zelk.Network.MetaData.QuestType";
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &QuestType::id),
                               Field("nameTextId", &QuestType::nameTextId),
                               Field("descriptionTextId", &QuestType::descriptionTextId),
                               Field("finishDescriptionTextId", &QuestType::finishDescriptionTextId),
                               Field("goals", &QuestType::goals),
                               Field("locationMapId", &QuestType::locationMapId));
    }
};

}  // namespace Zelk::Network::MetaData
