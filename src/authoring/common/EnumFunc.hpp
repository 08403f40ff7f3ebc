#pragma once
// Names and display labels of the authoring tool's tables.

#include <string_view>

#include "authoring/common/Enums.hpp"

namespace ZelkEditor::Common {

class EnumFunc {
public:
    // The table's storage name ("meta_monster_type", ..., "shop"); "" for a value outside the list.
    static std::string_view GetMetadataTableName(Enums::MetaDataTables table);
    // The table's label in the tool; "" for a value outside the list.
    static std::string_view GetMetadataDisplay(Enums::MetaDataTables table);
};

}  // namespace ZelkEditor::Common

namespace ZelkEditor::Common::Extensions {

class EnumsExtension {
public:
    // The name of a helper editor; std::out_of_range (argument "type") for any other value.
    static std::string_view ToName(Enums::MetaDataHelperEditor type);
};

}  // namespace ZelkEditor::Common::Extensions
