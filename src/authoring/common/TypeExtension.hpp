#pragma once
// Type questions the authoring tool asks about field types, answered at compile time.

#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "network/codec/OrderedMap.hpp"

namespace ZelkEditor::Common::Extensions::TypeExtension {

template <class T>
struct DictionaryTraits : std::false_type {};
template <class K, class V, class H>
struct DictionaryTraits<Zelk::Network::OrderedMap<K, V, H>> : std::true_type {
    using Key = K;
    using Value = V;
};
template <class T>
struct DictionaryTraits<std::optional<T>> : DictionaryTraits<T> {};

template <class T>
struct ListTraits : std::false_type {};
template <class T, class A>
struct ListTraits<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct ListTraits<std::optional<T>> : ListTraits<T> {};

// True for a dictionary / list type (held or nullable).
template <class T>
inline constexpr bool IsDictionary = DictionaryTraits<T>::value;
template <class T>
inline constexpr bool IsList = ListTraits<T>::value;
template <class T>
struct SetTraits : std::false_type {};
template <class T, class C, class A>
struct SetTraits<std::set<T, C, A>> : std::true_type {};
template <class T, class H, class Q, class A>
struct SetTraits<std::unordered_set<T, H, Q, A>> : std::true_type {};
template <class T>
struct SetTraits<std::optional<T>> : SetTraits<T> {};

template <class T>
inline constexpr bool IsISet = SetTraits<T>::value;
// Lists, dictionaries and sets are collections.
template <class T>
inline constexpr bool IsICollection = IsDictionary<T> || IsList<T> || IsISet<T>;
// Collections and text (a sequence of characters) can be enumerated.
template <class T>
inline constexpr bool IsIEnumerable =
    IsICollection<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>;

template <class T>
using GetDictionarKeyType = typename DictionaryTraits<T>::Key;
template <class T>
using GetDictionarValueType = typename DictionaryTraits<T>::Value;
template <class T>
using GetListType = typename ListTraits<T>::Element;

// The default value of T: zero, false, an empty holder, or a T with its constructor defaults.
template <class T>
T GetDefault() {
    return T{};
}
template <class T>
T GetDefaultValue() {
    return GetDefault<T>();
}

}  // namespace ZelkEditor::Common::Extensions::TypeExtension
