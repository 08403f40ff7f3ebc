/*
 * Reads the packaged list of store products from JSON into plain records, with Load turning a
 * missing or damaged resource into a logged empty result.
 */
#include "login/purchase/IAPProductSet.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"

namespace Zelk::Common::DataSet {

IAPProductSet IAPProductSet::FromJson(const nlohmann::ordered_json& json) {
    IAPProductSet set;
    // Entries keep the order of the JSON array, and IAPManager::Product selects by that position,
    // not by productEnum. A missing key or a wrong type throws, so one bad entry rejects the whole
    // set.
    for (const auto& entry : json.at("iAPProductInfoSet")) {
        IAPProductInfo info;
        info.productEnum = static_cast<IAPProductEnums>(entry.at("productEnum").get<int32_t>());
        info.ProductID = entry.at("ProductID").get<std::string>();
        info.ProductName = entry.at("ProductName").get<std::string>();
        info.ProductPriceTerm = entry.at("ProductPriceTerm").get<std::string>();
        set.iAPProductInfoSet.push_back(std::move(info));
    }
    return set;
}

std::optional<IAPProductSet> IAPProductSet::Load() {
    const auto json = engine::Resources::LoadJson(kResource);
    if (!json) {
        spdlog::error("the packaged product set {} is missing", kResource);
        return std::nullopt;
    }
    try {
        return FromJson(*json);
    } catch (const std::exception& error) {
        spdlog::error("the packaged product set {} is damaged: {}", kResource, error.what());
        return std::nullopt;
    }
}

}  // namespace Zelk::Common::DataSet
