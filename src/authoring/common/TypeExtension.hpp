#pragma once
// Type questions the authoring tool asks about field types, answered at compile time.

#include <optional>
#include <type_traits>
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
// Lists and dictionaries are the model's collections.
template <class T>
inline constexpr bool IsICollection = IsDictionary<T> || IsList<T>;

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

}  // namespace ZelkEditor::Common::Extensions::TypeExtension
