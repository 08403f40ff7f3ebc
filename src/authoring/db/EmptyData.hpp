#pragma once

#include "authoring/serialization/FieldList.hpp"

namespace ZelkEditor::Data::DB {

// A row class without fields.
class EmptyData {
public:
    static constexpr auto Fields() { return Serialization::FieldsOf<EmptyData, void>(); }
};

}  // namespace ZelkEditor::Data::DB
