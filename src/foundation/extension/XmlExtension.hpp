#pragma once
// Readers of XML element attributes and text. A missing attribute and text that does
// not parse as the asked type raise XmlExtensionError.

#include <pugixml.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Math.hpp"
#include "foundation/extensions/CommonDataExtensions.hpp"

namespace Zelk::Common::Extension {

class XmlExtensionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct XmlExtension {
    static int32_t GetInt(const pugi::xml_node& e, std::string_view name);
    static uint32_t GetUInt(const pugi::xml_node& e, std::string_view name);
    static uint8_t GetByte(const pugi::xml_node& e, std::string_view name);
    static float GetFloat(const pugi::xml_node& e, std::string_view name);
    // "true" or "false" in any case, white space around allowed.
    static bool GetBool(const pugi::xml_node& e, std::string_view name);
    // The attribute's text; the text "none" gives empty text.
    static std::string GetString(const pugi::xml_node& e, std::string_view name);
    // The element's own text with every backslash-n turned into a line break.
    static std::string GetText(const pugi::xml_node& e);

    // The integer attributes `x`, `y` and, when a third name is given, `z` (else 0), as floats.
    static engine::Vector3 GetVector3(const pugi::xml_node& e, std::string_view x, std::string_view y,
                                      std::string_view z = {});

    // The attribute's text as a member name of E, ignoring case, or as E's integer value.
    // E lists its members through `EnumMembers(E)` (found by lookup in E's namespace),
    // giving a range of {name, value} pairs.
    template <class E>
    static E GetEnum(const pugi::xml_node& e, std::string_view name) {
        const std::string text = Attribute(e, name);
        for (const auto& [memberName, value] : EnumMembers(E{})) {
            if (EqualsIgnoreCase(memberName, text)) {
                return value;
            }
        }
        if (auto number = Quorlo::Common::Extensions::CommonDataExtensions::TryParseInt(text)) {
            return static_cast<E>(*number);
        }
        throw XmlExtensionError("attribute " + std::string(name) + " is not a member name: " + text);
    }

    // The attribute's text; throws when the element has no such attribute.
    static std::string Attribute(const pugi::xml_node& e, std::string_view name);

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace Zelk::Common::Extension
