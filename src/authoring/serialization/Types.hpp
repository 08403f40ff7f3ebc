#pragma once
// The value kinds of the authoring model's fields.
//
// Text, lists, dictionaries and records are references in the model: each can hold
// nothing, which the JSON form writes as null and keeps apart from "", [] and {}.

#include <optional>
#include <string>
#include <vector>

#include "authoring/serialization/Ref.hpp"
#include "network/codec/OrderedMap.hpp"

namespace ZelkEditor {

using String = std::optional<std::string>;

template <class T>
using List = std::optional<std::vector<T>>;

// Keys are int32_t or a 32-bit enumeration; entries keep their insertion order.
template <class K, class V>
using Dictionary = std::optional<Zelk::Network::OrderedMap<K, V>>;

using Serialization::New;
using Serialization::Ref;

}  // namespace ZelkEditor
