/*
 * Looks up the storage name and label of an authoring table by using its enum value as an array
 * index. Both lookups go through Find, which gives null outside the array, and they turn that into
 * an empty view. A new table needs its row at the position of its enum value and a larger array
 * size; a size without a row would yield empty texts.
 */
#include "authoring/common/EnumFunc.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace ZelkEditor::Common {
namespace {

struct TableNames {
    std::string_view name;
    std::string_view display;
};

// Indexed by the table's value.
constexpr std::array<TableNames, 16> kTables{{
    {"meta_monster_type", "몬스터 타입"},
    {"meta_quest", "퀘스트"},
    {"meta_object_type", "오브젝트 타입"},
    {"meta_value_type", "값"},
    {"meta_item_effect_type", "아이템이펙트"},
    {"meta_condition_type", "조건 타입"},
    {"meta_interaction", "상호작용"},
    {"meta_item_type", "아이템 타입"},
    {"meta_action_type", "액션타입"},
    {"meta_skill_type", "스킬타입"},
    {"meta_attack_type", "공격타입"},
    {"meta_map", "맵"},
    {"meta_text", "텍스트"},
    {"shop", "상점"},
    {"shop_item", "상점 아이템"},
    {"meta_buff_type", "버프 타입"},
}};

const TableNames* Find(Enums::MetaDataTables table) {
    const auto index = static_cast<int32_t>(table);
    // The index stays signed until this check, so a negative value is caught before it becomes a
    // huge size_t.
    if (index < 0 || index >= static_cast<int32_t>(kTables.size())) return nullptr;
    return &kTables[static_cast<std::size_t>(index)];
}

}  // namespace

std::string_view EnumFunc::GetMetadataTableName(Enums::MetaDataTables table) {
    const auto* entry = Find(table);
    return entry ? entry->name : std::string_view{};
}

std::string_view EnumFunc::GetMetadataDisplay(Enums::MetaDataTables table) {
    const auto* entry = Find(table);
    return entry ? entry->display : std::string_view{};
}

}  // namespace ZelkEditor::Common

namespace ZelkEditor::Common::Extensions {

std::string_view EnumsExtension::ToName(Enums::MetaDataHelperEditor type) {
    if (type == Enums::MetaDataHelperEditor::InteractionTree) return "상호작용 트리";
    // Unlike the table lookups, an unknown helper editor throws instead of giving an empty text.
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

}  // namespace ZelkEditor::Common::Extensions
