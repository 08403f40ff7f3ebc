#pragma once
// Markers that may stand beside record fields. The codec reads none of them: a field
// that is not on the wire is simply left out of its record's field list (Fields.hpp).
// These carry values for other tools; no part of the client reads them.

#include <string>
#include <utility>
#include <vector>

namespace Zelk::Network {

struct ObjectNotUsedValues {
    explicit ObjectNotUsedValues(std::vector<std::string> excluded) : excludeObjests(std::move(excluded)) {}
    std::vector<std::string> excludeObjests;
};

struct ListToHashSetFunc {
    explicit ListToHashSetFunc(bool bHashSet) : IsHashSet(bHashSet) {}
    bool IsHashSet;
};

struct MetaDataPairValue {
    MetaDataPairValue() = default;
    explicit MetaDataPairValue(std::string key) : keyName(std::move(key)) {}
    std::string keyName;
};

struct MetaDataPairValueReceive : MetaDataPairValue {
    explicit MetaDataPairValueReceive(std::string key) : MetaDataPairValue(std::move(key)) {}
};

struct MetaDataPairValueSend : MetaDataPairValue {
    MetaDataPairValueSend(std::string key, bool sendCustom) : MetaDataPairValue(std::move(key)), sendCustomValue(sendCustom) {}
    bool sendCustomValue = false;
};

}  // namespace Zelk::Network
