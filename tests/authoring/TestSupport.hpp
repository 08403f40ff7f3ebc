#pragma once
// Shared helpers of the authoring model's tests.

#include <fstream>
#include <sstream>
#include <string>

#include "authoring/models/Models.hpp"

namespace authoring_test {

using Json = ZelkEditor::Serialization::Json;
using ZelkEditor::New;
using ZelkEditor::Ref;
using ZelkEditor::Serialization::FromJson;
using ZelkEditor::Serialization::IsPolymorphicV;
using ZelkEditor::Serialization::JsonReadError;
using ZelkEditor::Serialization::ToJson;

inline Json LoadFixture(const std::string& name) {
    std::ifstream in(std::string(ZELK_SOURCE_DIR) + "/tests/authoring/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// A value of T written as JSON: a family class through a field declared with that class.
template <class T>
Json Write(const T& value) {
    if constexpr (IsPolymorphicV<T>) {
        return ToJson(Ref<T>(std::make_unique<T>(value)));
    } else {
        return ToJson(value);
    }
}

// Reads `in` into a field declared T and writes it again.
template <class T>
Json ReadAndWrite(const Json& in) {
    if constexpr (IsPolymorphicV<T>) {
        return ToJson(FromJson<Ref<T>>(in));
    } else {
        return ToJson(FromJson<T>(in));
    }
}

inline std::string Text(const Json& json) { return json.dump(); }

}  // namespace authoring_test
