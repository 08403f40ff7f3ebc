/*
 * Converts the user-data collections to and from JSON by compile-time recursion: ToJson and
 * FromJson pick a branch from the C++ type, and maps and lists call the same function again for
 * their elements. A class other than std::string supplies its own ToJson member and static
 * FromJson, and the recursion hands over there. Map keys go out through KeyText and come back
 * through ParseKey, so a change to one needs the matching change in the other.
 */
#pragma once
// JSON shapes of the user-data collections: maps are objects (integer keys written as
// decimal strings), lists are arrays, a text cache entry is {"textId", "text"} and a skill
// slot is {"itemId", "skillId"}. A value of another shape throws.

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/util/JsonNumber.hpp"

namespace Zelk::Common::Manager::UserDataJson {

using Json = nlohmann::ordered_json;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V>
struct IsOrderedMap<nlohmann::ordered_map<K, V>> : std::true_type {};

template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

template <class K>
K ParseKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        K value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end test is what refuses
        // "12x"; an empty key, a leading space or a number too big for K sets error.
        if (error != std::errc() || end != text.data() + text.size()) {
            throw std::invalid_argument("not an integer key: \"" + text + "\"");
        }
        return value;
    }
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (IsOrderedMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, item] : value) object[KeyText(key)] = ToJson(item);
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
        return value.ToJson();
    } else {
        return Json(value);
    }
}

template <class T>
T FromJson(const Json& json) {
    if constexpr (IsOrderedMap<T>::value) {
        if (!json.is_object()) throw std::invalid_argument(std::string("expected an object, got ") + json.type_name());
        T map;
        for (const auto& [key, item] : json.items()) {
            // emplace leaves an existing key alone, so when two texts parse to one integer, such
            // as "7" and "07", the first entry stays.
            map.emplace(ParseKey<typename T::key_type>(key), FromJson<typename T::mapped_type>(item));
        }
        return map;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw std::invalid_argument(std::string("expected an array, got ") + json.type_name());
        T list;
        for (const auto& item : json) list.push_back(FromJson<typename T::value_type>(item));
        return list;
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>) {
        // Maps and lists are classes too, so this test must come after theirs.
        return T::FromJson(json);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // bool counts as integral, so it is excluded here and left to get, which throws on a
        // number.
        return Quorlo::Common::JsonInteger<T>(json);
    } else {
        return json.get<T>();
    }
}

}  // namespace Zelk::Common::Manager::UserDataJson
