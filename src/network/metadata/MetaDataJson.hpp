#pragma once
// Reads a meta-data table's content (a JSON array of records) into its records.
//
// Properties are matched by exact name; properties a record does not declare are
// ignored and missing (or null) ones keep the record's default. AttackType, CastType
// and ObjectType take the subtype named by each object's "$type" property; an object
// without "$type" is the base type itself. Anything else that does not fit (not an
// array, a value of the wrong kind, an unknown "$type") throws, failing the whole table.

#include <memory>
#include <string>
#include <vector>

namespace Zelk::Network::MetaData {

template <class T>
std::vector<std::shared_ptr<T>> ParseMetaTable(const std::string& content);

}  // namespace Zelk::Network::MetaData
