/*
 * Turns the two packaged JSON lists into plain structs, keeping the order of their entries. A
 * missing key, other than a colour channel, or a value of the wrong type makes the reader throw,
 * so a partly filled list is never returned.
 */
#include "foundation/userdata/LocalDataVersionSet.hpp"
#include "foundation/userdata/MetalColor.hpp"

namespace Zelk::Common::DataSet {

LocalDataVersionSet LocalDataVersionSet::FromJson(const nlohmann::ordered_json& json) {
    LocalDataVersionSet set;
    for (const auto& entry : json.at("localDataVersionSet")) {
        set.localDataVersionSet.push_back(
            LocalDataInfo{entry.at("version").get<int>(), entry.at("localDataName").get<std::string>()});
    }
    return set;
}

}  // namespace Zelk::Common::DataSet

namespace Zelk::Common::Manager {
namespace {

engine::Color ReadColor(const nlohmann::ordered_json& json) {
    // A channel left out reads as 0, or as 1 for alpha, so {"r": 0.5} gives an opaque dark red.
    return engine::Color{json.value("r", 0.0f), json.value("g", 0.0f), json.value("b", 0.0f), json.value("a", 1.0f)};
}

}  // namespace

MetalColorList MetalColorList::FromJson(const nlohmann::ordered_json& json) {
    MetalColorList list;
    for (const auto& entry : json.at("metalColors")) {
        list.metalColors.push_back(MetalColor{entry.at("code").get<int>(), ReadColor(entry.at("baseColor")),
                                              ReadColor(entry.at("mainColor")), ReadColor(entry.at("subColor1")),
                                              ReadColor(entry.at("subColor2"))});
    }
    return list;
}

}  // namespace Zelk::Common::Manager
