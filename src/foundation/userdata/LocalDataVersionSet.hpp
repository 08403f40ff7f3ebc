#pragma once
// The packaged set of minimum versions of the user-data files.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zelk::Common::DataSet {

struct LocalDataInfo {
    int version = 0;
    // The file name without the leading "/" and the ".json".
    std::string localDataName;
};

struct LocalDataVersionSet {
    std::vector<LocalDataInfo> localDataVersionSet;

    // Reads {"localDataVersionSet": [{"version", "localDataName"}, ...]}.
    static LocalDataVersionSet FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Zelk::Common::DataSet
