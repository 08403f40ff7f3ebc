#pragma once
// Compile-time shape of the codec's kinds: which types are lists, dictionaries,
// records held in a field, and their element, key and value types.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "network/codec/Fields.hpp"
#include "network/codec/OrderedMap.hpp"

namespace Zelk::Network {

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T>
inline constexpr bool IsListV = IsList<T>::value;

template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class H>
struct IsDictionary<OrderedMap<K, V, H>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T>
inline constexpr bool IsDictionaryV = IsDictionary<T>::value;

// A record held in a field of another record: present or absent on the wire.
template <class T>
struct IsRecordField : std::false_type {};
template <class T>
struct IsRecordField<std::shared_ptr<T>> : std::bool_constant<IsRecordV<T>> {
    using Record = T;
};
template <class T>
inline constexpr bool IsRecordFieldV = IsRecordField<T>::value;

template <class T>
using ListElementType = typename IsList<T>::Element;
template <class T>
using DictionaryKeyType = typename IsDictionary<T>::Key;
template <class T>
using DictionaryValueType = typename IsDictionary<T>::Value;

template <class T>
inline constexpr bool IsWireEnumV = [] {
    if constexpr (std::is_enum_v<T>) {
        return std::is_same_v<std::underlying_type_t<T>, int32_t>;
    } else {
        return false;
    }
}();

template <class T>
inline constexpr bool IsScalarKindV = std::is_same_v<T, bool> || std::is_same_v<T, uint8_t> ||
                                      std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                                      std::is_same_v<T, float> || std::is_same_v<T, double> || IsWireEnumV<T>;

// Whether the codec has a wire form for T (checked recursively when used).
template <class T>
inline constexpr bool IsWireKindV = IsScalarKindV<T> || std::is_same_v<T, std::string> || IsListV<T> ||
                                    IsDictionaryV<T> || IsRecordFieldV<T> || IsRecordV<T>;

}  // namespace Zelk::Network
