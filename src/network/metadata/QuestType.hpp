#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Network::MetaData {

struct QuestGoal {
    std::string goalTextId;
    std::string iconResource;
};

// One entry of the quest table.
struct QuestType {
    int32_t id = 0;
    std::string nameTextId;
    std::string descriptionTextId;
    std::string finishDescriptionTextId;
    std::vector<QuestGoal> goals;
    int32_t locationMapId = 0;
};

}  // namespace Zelk::Network::MetaData
