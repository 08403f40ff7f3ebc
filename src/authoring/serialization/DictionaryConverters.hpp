#pragma once
// The dictionary converters of the JSON form, by the names the tool's marks use.
//
// They all do what the ordinary dictionary handling of the JSON form does (property
// names are the keys' integer values in decimal, values through the normal rules);
// each converter only fixes its key and value types.

#include <type_traits>

#include "authoring/serialization/JsonForm.hpp"

namespace ZelkEditor::Serialization {

// Write, read and can-convert of a dictionary from K to U.
template <class K, class U>
class DictionaryConverter {
public:
    using Value = ZelkEditor::Dictionary<K, U>;

    static void Write(Json& writer, const Value& value) { WriteValue(writer, value); }
    // A new dictionary (nothing for a JSON null); a bad or repeated key is a JsonReadError.
    static Value Read(const Json& reader) { return FromJson<Value>(reader); }
    template <class Q>
    static constexpr bool CanConvert() {
        return std::is_same_v<Q, Zelk::Network::OrderedMap<K, U>>;
    }
};

}  // namespace ZelkEditor::Serialization

// A dictionary from the enumeration T to U.
template <class T, class U>
class DictionaryWithEnumKeyConverter : public ZelkEditor::Serialization::DictionaryConverter<T, U> {
    static_assert(std::is_enum_v<T>, "the key is an enumeration");
};

// A dictionary from the enumeration T to dictionaries U from the enumeration V to X.
template <class T, class U, class V, class X>
class DictionaryWithEnumKeyConverter2 : public ZelkEditor::Serialization::DictionaryConverter<T, U> {
    static_assert(std::is_enum_v<T> && std::is_enum_v<V>, "the keys are enumerations");
    static_assert(std::is_same_v<U, Zelk::Network::OrderedMap<V, X>>, "U is the inner dictionary");
};

// A dictionary from int to U; no field uses it.
template <class T, class U>
class DictionaryWithIntKeyConverter : public ZelkEditor::Serialization::DictionaryConverter<T, U> {
    static_assert(std::is_same_v<T, int32_t>, "the key is an int");
};
