#pragma once
// Field and class marks: data the authoring tool reads to present a field or a row.
// They change nothing in how the model is created, copied, written or read.

#include <cstdint>
#include <string>

#include "authoring/common/EnumFunc.hpp"
#include "authoring/common/Enums.hpp"

// The field holds ids of rows of the named table (or, for a dictionary, its keys do).
class MetaDataIndexMatchingAttribute {
public:
    enum class Type : int32_t { Value = 0, Key = 1, Both = 2 };

    MetaDataIndexMatchingAttribute(ZelkEditor::Common::Enums::MetaDataTables metaDataTable, bool isDictionaryKey)
        : type(isDictionaryKey ? Type::Key : Type::Value) {
        const std::string name(ZelkEditor::Common::EnumFunc::GetMetadataTableName(metaDataTable));
        (isDictionaryKey ? metaDataTableNameToDictionaryKey : metaDataTableName) = name;
    }
    MetaDataIndexMatchingAttribute(ZelkEditor::Common::Enums::MetaDataTables dictionaryKeyTable,
                                   ZelkEditor::Common::Enums::MetaDataTables valueTable)
        : metaDataTableName(ZelkEditor::Common::EnumFunc::GetMetadataTableName(valueTable)),
          metaDataTableNameToDictionaryKey(ZelkEditor::Common::EnumFunc::GetMetadataTableName(dictionaryKeyTable)),
          type(Type::Both) {}

    std::string metaDataTableName;
    std::string metaDataTableNameToDictionaryKey;
    Type type;
};

// The field holds the id of a row of the Text table.
class TextMetaDataMatchingAttribute {};

// The field must not be left empty.
class NullCheckAttribute {};

// The field is a column of the table list, `size` wide (0: the default width).
class MetadataListDisplayElement {
public:
    MetadataListDisplayElement() = default;
    explicit MetadataListDisplayElement(int32_t size) : size(size) {}
    int32_t size = 0;
};

// The field is shown but cannot be edited.
class ReadOnlyAttribute {
public:
    explicit ReadOnlyAttribute(bool runtimeOnly) : runtimeOnly(runtimeOnly) {}
    bool runtimeOnly;
};

// On a class: a row opens another editor (a table by id keyword, or a helper editor).
class OtherEditorOpen {
public:
    enum class OtherEditorOpenType : int32_t { MetaData_IdKeyword = 0, MetaData_HelperEditor = 1 };

    constexpr OtherEditorOpen(OtherEditorOpenType type, ZelkEditor::Common::Enums::MetaDataTables metadataType)
        : type(type), editorTypeToHash(static_cast<int32_t>(metadataType)) {}
    constexpr OtherEditorOpen(OtherEditorOpenType type, ZelkEditor::Common::Enums::MetaDataHelperEditor helperEditor)
        : type(type), editorTypeToHash(static_cast<int32_t>(helperEditor)) {}

    OtherEditorOpenType type;
    int32_t editorTypeToHash;
};

// Key mark; no field carries it.
class DBKeyDataAttribute {};
