#pragma once
// A text attached to an enumeration member (for example the HTTP method names).
//
//   constexpr StringValueAttribute StringValueOf(HttpMethod m) { ... }   // found by ADL
//   std::string_view name = GetStringValue(HttpMethod::POST);           // "POST"

#include <string_view>

namespace Quorlo::Common {

class StringValueAttribute {
public:
    constexpr explicit StringValueAttribute(std::string_view value) : _value(value) {}
    constexpr std::string_view Value() const { return _value; }

private:
    std::string_view _value;
};

// The text of an enumeration member whose type provides `StringValueOf(E)`.
template <class E>
constexpr std::string_view GetStringValue(E member) {
    return StringValueOf(member).Value();
}

}  // namespace Quorlo::Common
