/*
 * Reads typed values from XML attributes and element text, and throws XmlExtensionError when an
 * attribute is absent or does not parse. The numeric, boolean and string readers fetch the raw
 * text through Attribute. The numeric and boolean ones then parse it strictly, so trailing
 * characters or an out-of-range value end in Fail instead of a partial result. GetInt leaves its
 * parsing to CommonDataExtensions::TryParseInt, while the unsigned and byte readers share
 * ParseWhole. No state is kept between calls.
 */
#include "foundation/extension/XmlExtension.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Zelk::Common::Extension {

namespace {

using Quorlo::Common::Extensions::CommonDataExtensions;

std::string Trimmed(const std::string& text) {
    const char* white = " \t\n\v\f\r";
    const size_t begin = text.find_first_not_of(white);
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(white);
    return text.substr(begin, end - begin + 1);
}

// Quotes the text as it was read, untrimmed, so stray white space shows in the message. Being
// noreturn, it lets the readers end on a call to it without a return value.
[[noreturn]] void Fail(std::string_view name, std::string_view type, const std::string& text) {
    throw XmlExtensionError("attribute " + std::string(name) + " is not " + std::string(type) + ": \"" + text + "\"");
}

int64_t ParseWhole(std::string_view name, std::string_view type, const std::string& text, int64_t low, int64_t high) {
    const std::string t = Trimmed(text);
    // Twenty characters hold a sign and the 19 digits of the largest int64_t; longer text is
    // refused even if it is only zero-padded.
    if (t.empty() || t.size() > 20) {
        Fail(name, type, text);
    }
    // strtoll sets errno on overflow but never resets it, so an old ERANGE would reject a good
    // value.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(t.c_str(), &end, 10);
    const bool digitsOnly = t.find_first_not_of("+-0123456789") == std::string::npos;
    // The end check refuses "12-3", where strtoll stops after "12". The bounds are inclusive: for
    // a byte 255 passes and 256 fails.
    if (!digitsOnly || errno == ERANGE || end != t.c_str() + t.size() || value < low || value > high) {
        Fail(name, type, text);
    }
    return value;
}

}  // namespace

std::string XmlExtension::Attribute(const pugi::xml_node& e, std::string_view name) {
    // The copy supplies the terminating null that pugixml needs and a string_view does not
    // promise. An attribute that is present but empty passes this check and returns empty text.
    const pugi::xml_attribute attribute = e.attribute(std::string(name).c_str());
    if (!attribute) {
        throw XmlExtensionError("element " + std::string(e.name()) + " has no attribute " + std::string(name));
    }
    return attribute.value();
}

int32_t XmlExtension::GetInt(const pugi::xml_node& e, std::string_view name) {
    const std::string text = Attribute(e, name);
    if (auto value = CommonDataExtensions::TryParseInt(text)) {
        return *value;
    }
    Fail(name, "an integer", text);
}

uint32_t XmlExtension::GetUInt(const pugi::xml_node& e, std::string_view name) {
    return static_cast<uint32_t>(ParseWhole(name, "an unsigned integer", Attribute(e, name), 0,
                                            std::numeric_limits<uint32_t>::max()));
}

uint8_t XmlExtension::GetByte(const pugi::xml_node& e, std::string_view name) {
    return static_cast<uint8_t>(ParseWhole(name, "a byte", Attribute(e, name), 0, 255));
}

float XmlExtension::GetFloat(const pugi::xml_node& e, std::string_view name) {
    const std::string text = Attribute(e, name);
    const std::string t = Trimmed(text);
    // strtof would also take "inf", "nan" and hexadecimal text; the character filter keeps those
    // out.
    if (t.empty() || t.find_first_not_of("+-0123456789.eE") != std::string::npos) {
        Fail(name, "a number", text);
    }
    char* end = nullptr;
    const float value = std::strtof(t.c_str(), &end);
    // "1e40" passes the filter but overflows a float to infinity, which isfinite catches.
    if (end != t.c_str() + t.size() || !std::isfinite(value)) {
        Fail(name, "a number", text);
    }
    return value;
}

bool XmlExtension::GetBool(const pugi::xml_node& e, std::string_view name) {
    const std::string text = Attribute(e, name);
    const std::string t = Trimmed(text);
    if (EqualsIgnoreCase(t, "true")) {
        return true;
    }
    if (EqualsIgnoreCase(t, "false")) {
        return false;
    }
    Fail(name, "true or false", text);
}

std::string XmlExtension::GetString(const pugi::xml_node& e, std::string_view name) {
    std::string text = Attribute(e, name);
    // The match is exact: "None" or " none " comes back unchanged.
    return text == "none" ? std::string() : text;
}

std::string XmlExtension::GetText(const pugi::xml_node& e) {
    const std::string text = e.text().get();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a lone backslash at the end as it is. A doubled backslash is no
        // escape: two backslashes and an n give one backslash and a line break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

engine::Vector3 XmlExtension::GetVector3(const pugi::xml_node& e, std::string_view x, std::string_view y,
                                         std::string_view z) {
    // An empty name skips the lookup, so no z attribute is needed. Components go through GetInt,
    // so "1.5" throws.
    const float zValue = z.empty() ? 0.0f : static_cast<float>(GetInt(e, z));
    return engine::Vector3(static_cast<float>(GetInt(e, x)), static_cast<float>(GetInt(e, y)), zValue);
}

bool XmlExtension::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Only A to Z are folded; other bytes, such as those of accented UTF-8 letters, must match
        // exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace Zelk::Common::Extension
