#pragma once
// The JSON form of records and values, walking the same field lists as the
// binary codec (so fields that are not on the wire are not in the JSON form
// either). Field names are the record's own; key order is declaration order.
//
// Dictionaries with text, integer or enumeration keys become JSON objects keyed
// by the key's text; other dictionaries become arrays of [key, value] pairs.
// A missing nested record is null. Reading leaves fields that the JSON lacks
// as the record's constructor left them.

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/util/JsonNumber.hpp"
#include "network/codec/TypeExtension.hpp"

namespace Zelk::Network {

using Json = nlohmann::ordered_json;

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);

namespace detail {
template <class K>
inline constexpr bool IsTextualKeyV = std::is_same_v<K, std::string> || std::is_same_v<K, int32_t> ||
                                      std::is_same_v<K, int64_t> || IsWireEnumV<K> || std::is_same_v<K, uint8_t>;

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        return std::to_string(static_cast<int32_t>(key));
    } else {
        return std::to_string(key);
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using I = std::conditional_t<std::is_enum_v<K>, int32_t, std::conditional_t<std::is_same_v<K, uint8_t>, int32_t, K>>;
        I v{};
        std::from_chars(text.data(), text.data() + text.size(), v);
        return static_cast<K>(v);
    }
}
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    static_assert(IsWireKindV<T>, "this type is not a kind of the protocol codec");
    if constexpr (IsWireEnumV<T>) {
        return static_cast<int32_t>(value);
    } else if constexpr (IsScalarKindV<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsListV<T>) {
        Json arr = Json::array();
        for (const auto& e : value) arr.push_back(ToJson<ListElementType<T>>(e));
        return arr;
    } else if constexpr (IsDictionaryV<T>) {
        using K = DictionaryKeyType<T>;
        using V = DictionaryValueType<T>;
        if constexpr (detail::IsTextualKeyV<K>) {
            Json obj = Json::object();
            for (const auto& [k, v] : value) obj[detail::KeyText(k)] = ToJson<V>(v);
            return obj;
        } else {
            Json arr = Json::array();
            for (const auto& [k, v] : value) arr.push_back(Json::array({ToJson<K>(k), ToJson<V>(v)}));
            return arr;
        }
    } else if constexpr (IsRecordFieldV<T>) {
        return value ? ToJson(*value) : Json(nullptr);
    } else {
        Json obj = Json::object();
        ForEachField<T>([&](const auto& desc) {
            using M = typename std::decay_t<decltype(desc)>::Type;
            obj[std::string(desc.name)] = ToJson<M>(value.*(desc.member));
        });
        return obj;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    static_assert(IsWireKindV<T>, "this type is not a kind of the protocol codec");
    if constexpr (IsWireEnumV<T>) {
        value = static_cast<T>(Quorlo::Common::JsonInteger<int32_t>(json));
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        value = static_cast<uint8_t>(Quorlo::Common::JsonInteger<int32_t>(json));
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        // A number out of the field's range is a read error, not a wrapped value.
        value = Quorlo::Common::JsonInteger<T>(json);
    } else if constexpr (IsScalarKindV<T> || std::is_same_v<T, std::string>) {
        value = json.get<T>();
    } else if constexpr (IsListV<T>) {
        value.clear();
        if (!json.is_array()) return;
        for (const auto& e : json) {
            ListElementType<T> element{};
            FromJson(e, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (IsDictionaryV<T>) {
        using K = DictionaryKeyType<T>;
        using V = DictionaryValueType<T>;
        value.clear();
        if constexpr (detail::IsTextualKeyV<K>) {
            if (!json.is_object()) return;
            for (auto it = json.begin(); it != json.end(); ++it) {
                V v{};
                FromJson(it.value(), v);
                value.insert(detail::KeyFromText<K>(it.key()), std::move(v));
            }
        } else {
            if (!json.is_array()) return;
            for (const auto& pair : json) {
                if (!pair.is_array() || pair.size() != 2) continue;
                K k{};
                V v{};
                FromJson(pair[0], k);
                FromJson(pair[1], v);
                value.insert(std::move(k), std::move(v));
            }
        }
    } else if constexpr (IsRecordFieldV<T>) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto fresh = std::make_shared<typename IsRecordField<T>::Record>();
        FromJson(json, *fresh);
        value = std::move(fresh);
    } else {
        if (!json.is_object()) return;
        ForEachField<T>([&](const auto& desc) {
            using M = typename std::decay_t<decltype(desc)>::Type;
            auto it = json.find(std::string(desc.name));
            // null is a missing nested record; for other kinds it leaves the field as it is.
            if (it != json.end() && (!it->is_null() || IsRecordFieldV<M>)) FromJson(*it, value.*(desc.member));
        });
    }
}

}  // namespace Zelk::Network
