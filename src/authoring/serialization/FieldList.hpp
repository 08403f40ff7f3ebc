#pragma once
// Declarative field lists of the authoring model.
//
// Every row and record class lists its own serialised fields, in declaration order,
// together with its direct base (or void):
//
//   static constexpr auto Fields() {
//       return FieldsOf<ItemAmount, RPGValue>(
//           Field("itemTypeId", &ItemAmount::itemTypeId, IdOf(MetaDataTables::ItemType)),
//           Field("condition", &ItemAmount::condition));
//   }
//
// The JSON writer, the JSON reader and the deep copy all walk these lists: own fields
// first, then the base's list, nearest base first. Fields that are not serialised are
// left out. The marks of a field are data for the authoring tool only.

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "authoring/common/Enums.hpp"
#include "authoring/common/Marks.hpp"

namespace ZelkEditor::Serialization {

struct FieldMarks {
    int32_t idTable = -1;      // [id of table]: a MetaDataTables value, -1 for none
    bool textId = false;       // [text id]
    bool required = false;     // [required]
    int32_t listColumn = -1;   // list column width; 0 the default width, -1 no column
    bool readOnly = false;     // shown, not editable
    bool enumKeyed = false;    // dictionary read and written by the enum-keyed converter
    bool enumKeyed2 = false;   // ... by the two-level enum-keyed converter
    std::string_view pairReceiveKey{};  // pairing receiver under this key name
    std::string_view pairSendKey{};     // pairing sender under this key name
    bool sendCustomValue = false;

    std::optional<MetaDataIndexMatchingAttribute> IndexMatching() const {
        if (idTable < 0) return std::nullopt;
        return MetaDataIndexMatchingAttribute(static_cast<Common::Enums::MetaDataTables>(idTable), false);
    }
    std::optional<ReadOnlyAttribute> ReadOnlyMark() const {
        if (!readOnly) return std::nullopt;
        return ReadOnlyAttribute(true);
    }
    std::optional<MetadataListDisplayElement> ListDisplay() const {
        if (listColumn < 0) return std::nullopt;
        return MetadataListDisplayElement(listColumn);
    }
};

constexpr FieldMarks operator|(FieldMarks a, const FieldMarks& b) {
    if (b.idTable >= 0) a.idTable = b.idTable;
    a.textId = a.textId || b.textId;
    a.required = a.required || b.required;
    if (b.listColumn >= 0) a.listColumn = b.listColumn;
    a.readOnly = a.readOnly || b.readOnly;
    a.enumKeyed = a.enumKeyed || b.enumKeyed;
    a.enumKeyed2 = a.enumKeyed2 || b.enumKeyed2;
    if (!b.pairReceiveKey.empty()) a.pairReceiveKey = b.pairReceiveKey;
    if (!b.pairSendKey.empty()) a.pairSendKey = b.pairSendKey;
    a.sendCustomValue = a.sendCustomValue || b.sendCustomValue;
    return a;
}

constexpr FieldMarks IdOf(Common::Enums::MetaDataTables table) {
    FieldMarks m;
    m.idTable = static_cast<int32_t>(table);
    return m;
}
constexpr FieldMarks TextId() {
    FieldMarks m;
    m.textId = true;
    return m;
}
constexpr FieldMarks Required() {
    FieldMarks m;
    m.required = true;
    return m;
}
constexpr FieldMarks ListColumn(int32_t width = 0) {
    FieldMarks m;
    m.listColumn = width;
    return m;
}
constexpr FieldMarks ReadOnly() {
    FieldMarks m;
    m.readOnly = true;
    return m;
}
constexpr FieldMarks EnumKeyed() {
    FieldMarks m;
    m.enumKeyed = true;
    return m;
}
constexpr FieldMarks EnumKeyed2() {
    FieldMarks m;
    m.enumKeyed2 = true;
    return m;
}
constexpr FieldMarks PairReceive(std::string_view keyName) {
    FieldMarks m;
    m.pairReceiveKey = keyName;
    return m;
}
constexpr FieldMarks PairSend(std::string_view keyName, bool sendCustomValue) {
    FieldMarks m;
    m.pairSendKey = keyName;
    m.sendCustomValue = sendCustomValue;
    return m;
}

template <class C, class M>
struct FieldDesc {
    std::string_view name;
    M C::*member;
    FieldMarks marks;
    using Class = C;
    using Type = M;
};

template <class C, class M>
constexpr FieldDesc<C, M> Field(std::string_view name, M C::*member, FieldMarks marks = {}) {
    return FieldDesc<C, M>{name, member, marks};
}

// A field inherited from a class template base, listed as a field of C.
template <class C, class B, class M>
constexpr FieldDesc<C, M> FieldAs(std::string_view name, M B::*member, FieldMarks marks = {}) {
    return FieldDesc<C, M>{name, static_cast<M C::*>(member), marks};
}

// The own fields of Class, with its direct base class (void for none).
template <class ClassT, class BaseT, class... Descs>
struct FieldList {
    using Class = ClassT;
    using Base = BaseT;
    std::tuple<Descs...> fields;
};

template <class ClassT, class BaseT, class... Descs>
constexpr FieldList<ClassT, BaseT, Descs...> FieldsOf(Descs... descs) {
    static_assert(std::is_void_v<BaseT> || std::is_base_of_v<BaseT, ClassT>, "the base must be a base class");
    return FieldList<ClassT, BaseT, Descs...>{std::tuple<Descs...>(descs...)};
}

template <class T>
using FieldListOf = decltype(T::Fields());

template <class T, class = void>
struct HasFieldList : std::false_type {};
template <class T>
struct HasFieldList<T, std::void_t<decltype(T::Fields())>> : std::true_type {};
template <class T>
inline constexpr bool HasFieldListV = HasFieldList<T>::value;

// Calls fn(desc) for every field of T: its own first, then each base's, nearest first.
template <class T, class Fn>
constexpr void ForEachFieldOwnFirst(Fn&& fn) {
    using List = FieldListOf<T>;
    static_assert(std::is_same_v<typename List::Class, T>, "every class declares its own field list");
    std::apply([&](const auto&... desc) { (fn(desc), ...); }, T::Fields().fields);
    if constexpr (!std::is_void_v<typename List::Base>) {
        ForEachFieldOwnFirst<typename List::Base>(fn);
    }
}

// The marks of T's field `name` (own or inherited), or nothing when T has no such field.
template <class T>
std::optional<FieldMarks> MarksOf(std::string_view name) {
    std::optional<FieldMarks> found;
    ForEachFieldOwnFirst<T>([&](const auto& desc) {
        if (!found && desc.name == name) found = desc.marks;
    });
    return found;
}

}  // namespace ZelkEditor::Serialization
