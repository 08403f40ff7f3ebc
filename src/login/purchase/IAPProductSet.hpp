#pragma once
// The packaged product set "Data/DataSet/IAPProductSet": the five currency packs, entry i being
// the pack whose IAPProductEnums value is i.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zelk::Common::DataSet {

enum class IAPProductEnums : int32_t {
    pawcredit_10000 = 0,
    pawcredit_3000 = 1,
    pawcredit_1000 = 2,
    pawcredit_300 = 3,
    pawcredit_50 = 4,
};

struct IAPProductInfo {
    IAPProductEnums productEnum = IAPProductEnums::pawcredit_10000;
    std::string ProductID;
    // A localisation term when it ends with "_Term", otherwise a label such as an amount.
    std::string ProductName;
    // A term whose translation is the price as a number.
    std::string ProductPriceTerm;
};

struct IAPProductSet {
    static constexpr const char* kResource = "Data/DataSet/IAPProductSet";

    std::vector<IAPProductInfo> iAPProductInfoSet;

    // Throws nlohmann::json::exception when the set is not in this form.
    static IAPProductSet FromJson(const nlohmann::ordered_json& json);
    // The packaged set; nothing (logged) when it is missing or damaged.
    static std::optional<IAPProductSet> Load();
};

}  // namespace Zelk::Common::DataSet
