#include "network/records/zelk/ZelkItemData.hpp"

#include "network/metadata/ZelkExtension.hpp"

namespace Zelk::Network::Data {

const ClientReforgeData& ZelkItemData::ReforgeData() const {
    if (reforgeData) return *reforgeData;
    ClientReforgeData summary;
    for (const auto& [materialId, value] : materials) {
        const auto material = Zelk::Common::Extension::ZelkExtension::ToItemMaterial(materialId);
        // A material the table does not hold cannot raise the tier.
        if (material == nullptr) continue;
        if (material->materialLevel > summary.currentMetalTier) {
            summary.currentMetalId = material->id;
            summary.currentMetalLevel = value;
            summary.currentMetalTier = material->materialLevel;
        }
    }
    summary.totalLevel = summary.currentMetalLevel + summary.currentMetalTier * 5 - 5;
    reforgeData = summary;
    return *reforgeData;
}

std::shared_ptr<ZelkItemData> ZelkItemData::DeepCopy() const {
    // The dictionaries are values, so the copy owns its own; nested records stay shared.
    return std::make_shared<ZelkItemData>(*this);
}

}  // namespace Zelk::Network::Data
