#pragma once
// The JSON form of the authoring model, walked from the field lists.
//
// - numbers, booleans and enumerations (as their integer value) as JSON scalars;
// - text, lists, dictionaries and records as JSON strings, arrays and objects, or null
//   when they hold nothing;
// - dictionary keys as the decimal text of the key's integer value;
// - a record's own fields first, then each base's, nearest base first;
// - a family value with "$type" first, read back through its declared family only.
//
// Reading leaves a missing property at the constructor default and ignores unknown
// ones; a property of the wrong JSON kind, a number out of range, a null number or
// boolean, a bad or duplicate dictionary key, or a missing or foreign "$type" is a
// JsonReadError.

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "authoring/serialization/FieldList.hpp"
#include "authoring/serialization/IntText.hpp"
#include "authoring/serialization/Polymorphic.hpp"
#include "authoring/serialization/Types.hpp"

namespace ZelkEditor::Serialization {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H>
struct IsOrderedMap<Zelk::Network::OrderedMap<K, V, H>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
concept HasAfterRead = requires(T& t) { t.OnDeserialized(); };
template <class T>
concept HasBeforeWrite = requires(const T& t) { t.OnSerializing(); };

[[noreturn]] inline void Fail(const std::string& message) { throw JsonReadError(message); }

inline const char* KindName(const Json& in) { return in.type_name(); }

template <class I>
I ReadInteger(const Json& in, const char* what) {
    if (!in.is_number_integer()) Fail(std::string("expected ") + what + ", got " + KindName(in));
    if (in.is_number_unsigned()) {
        const auto v = in.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<I>::max())) Fail(std::string(what) + " out of range");
        return static_cast<I>(v);
    }
    const auto v = in.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) || v > static_cast<int64_t>(std::numeric_limits<I>::max()))
        Fail(std::string(what) + " out of range");
    return static_cast<I>(v);
}

// A float as the double of its shortest decimal text, so 0.1f is written "0.1".
inline double FloatToJsonNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

template <class K>
std::string KeyText(const K& key) {
    return std::to_string(static_cast<int32_t>(key));
}

}  // namespace detail

template <class T>
void WriteValue(Json& out, const T& value);
template <class T>
void ReadValue(const Json& in, T& value);

// Writes the fields of obj (own first, then bases) into the object `out`.
template <class T>
void WriteFields(Json& out, const T& obj) {
    ForEachFieldOwnFirst<T>([&](const auto& desc) {
        Json& slot = out[std::string(desc.name)];
        WriteValue(slot, obj.*desc.member);
    });
}

// Reads every field of obj present in the object `in`.
template <class T>
void ReadFields(const Json& in, T& obj) {
    ForEachFieldOwnFirst<T>([&](const auto& desc) {
        auto it = in.find(desc.name);
        if (it == in.end()) return;
        try {
            ReadValue(*it, obj.*desc.member);
        } catch (const JsonReadError& e) {
            throw JsonReadError(std::string(desc.name) + ": " + e.what());
        }
    });
}

// Copies every listed field of src into dest; records held in fields are duplicated.
template <class T>
void CopyRecordInto(T& dest, const T& src) {
    ForEachFieldOwnFirst<T>([&](const auto& desc) { dest.*desc.member = src.*desc.member; });
}

// A record (or row) that is not a family value, as a JSON object.
template <class T>
Json WriteRecord(const T& obj) {
    if constexpr (detail::HasBeforeWrite<T>) obj.OnSerializing();
    Json out = Json::object();
    WriteFields(out, obj);
    return out;
}

// Fills obj (already holding its defaults) from the JSON object `in`, then runs its fix-up.
template <class T>
void ReadRecord(const Json& in, T& obj) {
    if (!in.is_object()) detail::Fail(std::string("expected an object, got ") + detail::KindName(in));
    ReadFields(in, obj);
    if constexpr (detail::HasAfterRead<T>) obj.OnDeserialized();
}

template <class T>
void WriteValue(Json& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        out = value;
    } else if constexpr (std::is_same_v<T, float>) {
        out = detail::FloatToJsonNumber(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "enumerations are 32-bit");
        out = static_cast<int32_t>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (value) {
            WriteValue(out, *value);
        } else {
            out = nullptr;
        }
    } else if constexpr (detail::IsVector<T>::value) {
        out = Json::array();
        for (const auto& element : value) {
            Json item;
            WriteValue(item, element);
            out.push_back(std::move(item));
        }
    } else if constexpr (detail::IsOrderedMap<T>::value) {
        out = Json::object();
        for (const auto& [key, element] : value) WriteValue(out[detail::KeyText(key)], element);
    } else if constexpr (detail::IsRef<T>::value) {
        using R = typename T::element_type;
        if (!value) {
            out = nullptr;
        } else if constexpr (IsPolymorphicV<R>) {
            value->WriteJson(out);
        } else {
            out = WriteRecord(*value);
        }
    } else {
        static_assert(HasFieldListV<T>, "no JSON form for this field type");
        out = WriteRecord(value);
    }
}

template <class T>
void ReadValue(const Json& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) detail::Fail(std::string("expected a boolean, got ") + detail::KindName(in));
        value = in.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t>) {
        value = detail::ReadInteger<int32_t>(in, "a 32-bit integer");
    } else if constexpr (std::is_same_v<T, int64_t>) {
        value = detail::ReadInteger<int64_t>(in, "a 64-bit integer");
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!in.is_number()) detail::Fail(std::string("expected a number, got ") + detail::KindName(in));
        value = static_cast<T>(in.get<double>());
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::ReadInteger<int32_t>(in, "an enumeration value"));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) detail::Fail(std::string("expected a string, got ") + detail::KindName(in));
        value = in.get<std::string>();
    } else if constexpr (detail::IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            typename T::value_type inner{};
            ReadValue(in, inner);
            value = std::move(inner);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!in.is_array()) detail::Fail(std::string("expected an array, got ") + detail::KindName(in));
        T list;
        for (const auto& item : in) {
            typename T::value_type element{};
            ReadValue(item, element);
            list.push_back(std::move(element));
        }
        value = std::move(list);
    } else if constexpr (detail::IsOrderedMap<T>::value) {
        if (!in.is_object()) detail::Fail(std::string("expected an object, got ") + detail::KindName(in));
        using K = typename T::key_type;
        T map;
        for (const auto& [name, item] : in.items()) {
            const auto number = ParseInt32(name);
            if (!number) detail::Fail("dictionary key '" + name + "' is not a decimal 32-bit integer");
            typename T::mapped_type element{};
            try {
                ReadValue(item, element);
            } catch (const JsonReadError& e) {
                throw JsonReadError(name + ": " + e.what());
            }
            if (!map.insert(static_cast<K>(*number), std::move(element)))
                detail::Fail("dictionary key '" + name + "' repeats the key " + std::to_string(*number));
        }
        value = std::move(map);
    } else if constexpr (detail::IsRef<T>::value) {
        using R = typename T::element_type;
        if (in.is_null()) {
            value.reset();
            return;
        }
        if (!in.is_object()) detail::Fail(std::string("expected an object, got ") + detail::KindName(in));
        if constexpr (IsPolymorphicV<R>) {
            using Family = typename R::FamilyBase;
            auto it = in.find("$type");
            if (it == in.end() || !it->is_string()) detail::Fail(std::string("missing \"$type\" for a ") + Family::FamilyName.data());
            const auto& typeName = it->template get_ref<const std::string&>();
            std::unique_ptr<Family> made = Family::CreateMember(typeName);
            if (!made) detail::Fail("\"$type\" '" + typeName + "' is no member of " + Family::FamilyName.data());
            R* typed = dynamic_cast<R*>(made.get());
            if (typed == nullptr) detail::Fail("\"$type\" '" + typeName + "' is not a " + R::TypeName.data());
            typed->ReadJson(in);
            made.release();
            value = T(std::unique_ptr<R>(typed));
        } else {
            auto made = std::make_unique<R>();
            ReadRecord(in, *made);
            value = T(std::move(made));
        }
    } else {
        static_assert(HasFieldListV<T>, "no JSON form for this field type");
        T made{};
        ReadRecord(in, made);
        value = std::move(made);
    }
}

// The implementation of a family class's virtual operations from its field list.
template <class Self, class Parent>
class Derive : public Parent {
public:
    std::string_view TypeNameOf() const override { return Self::TypeName; }

    void WriteJson(Json& out) const override {
        const Self& self = static_cast<const Self&>(*this);
        if constexpr (detail::HasBeforeWrite<Self>) self.OnSerializing();
        out = Json::object();
        out["$type"] = std::string(Self::TypeName);
        WriteFields(out, self);
    }

    void ReadJson(const Json& in) override {
        Self& self = static_cast<Self&>(*this);
        ReadFields(in, self);
        if constexpr (detail::HasAfterRead<Self>) self.OnDeserialized();
    }

    std::unique_ptr<Polymorphic> ClonePolymorphic() const override {
        auto copy = std::make_unique<Self>();
        CopyRecordInto(*copy, static_cast<const Self&>(*this));
        return copy;
    }
};

// Base of a family's base class.
template <class Self>
class FamilyRoot : public Derive<Self, Polymorphic> {
public:
    using FamilyBase = Self;
};

// Compact JSON text of a value (invalid UTF-8 in text is replaced, never thrown on).
template <class T>
std::string ToJsonText(const T& value) {
    Json out;
    WriteValue(out, value);
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a value of type T from JSON text; throws on malformed text or a read failure.
template <class T>
T FromJsonText(const std::string& text) {
    const Json in = Json::parse(text);
    T value{};
    ReadValue(in, value);
    return value;
}

// A record (plain, row, or family value in a Ref) written as JSON.
template <class T>
Json ToJson(const T& value) {
    Json out;
    WriteValue(out, value);
    return out;
}

template <class T>
T FromJson(const Json& in) {
    T value{};
    ReadValue(in, value);
    return value;
}

}  // namespace ZelkEditor::Serialization
