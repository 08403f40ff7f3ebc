#pragma once
// What every record header of the authoring model uses: the value kinds, the field
// lists and JSON form, the family bases, the tool's enumerations and the protocol's
// enumerations some records hold.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "authoring/common/Enums.hpp"
#include "authoring/common/Marks.hpp"
#include "authoring/serialization/FieldList.hpp"
#include "authoring/serialization/JsonForm.hpp"
#include "authoring/serialization/Polymorphic.hpp"
#include "authoring/serialization/Types.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "network/records/zelk/ZelkEnums.hpp"

namespace ZelkEditor::Data::DBModels {

namespace Enums = ::ZelkEditor::Common::Enums;
using Tables = ::ZelkEditor::Common::Enums::MetaDataTables;

}  // namespace ZelkEditor::Data::DBModels
