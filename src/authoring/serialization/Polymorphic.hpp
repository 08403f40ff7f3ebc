#pragma once
// Base of every class of a polymorphic record family.
//
// A family is an instantiable base class and the classes derived from it, each known
// by its own class name (its "$type"). `Derive<Self, Parent>` implements the virtual
// operations of a class from its field list, so a family class only declares its
// fields, `TypeName` and `Fields()`:
//
//   class Int : public Derive<Int, RPGValue> {
//   public:
//       int32_t value = 0;
//       static constexpr std::string_view TypeName = "Int";
//       static constexpr auto Fields() { return FieldsOf<Int, RPGValue>(Field("value", &Int::value)); }
//   };
//
// The family base derives from `Derive<Base>` and declares its closed member list with
// AUTHORING_FAMILY_BASE(Base); the list itself is defined with DefineFamily in a .cpp.

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "authoring/serialization/Ref.hpp"

namespace ZelkEditor::Serialization {

using Json = nlohmann::ordered_json;

class Polymorphic {
public:
    virtual ~Polymorphic() = default;
    // The class's own name, the value of "$type".
    virtual std::string_view TypeNameOf() const = 0;
    // Writes "$type" and then every field (own fields first, then each base's).
    virtual void WriteJson(Json& out) const = 0;
    // Reads every field present in `in` and runs the class's after-read fix-up.
    virtual void ReadJson(const Json& in) = 0;
    // A duplicate of the run-time class sharing nothing with this one.
    virtual std::unique_ptr<Polymorphic> ClonePolymorphic() const = 0;

protected:
    Polymorphic() = default;
    Polymorphic(const Polymorphic&) = default;
    Polymorphic& operator=(const Polymorphic&) = default;
};

template <class T>
std::unique_ptr<T> Ref<T>::Duplicate(const T* src) {
    if (src == nullptr) return nullptr;
    if constexpr (IsPolymorphicV<T>) {
        return std::unique_ptr<T>(static_cast<T*>(src->ClonePolymorphic().release()));
    } else {
        auto copy = std::make_unique<T>();
        CopyRecordInto(*copy, *src);
        return copy;
    }
}

// One registered class of a family: its "$type" and how to make it.
template <class FamilyBase>
struct FamilyEntry {
    std::string_view typeName;
    std::unique_ptr<FamilyBase> (*create)();
};

template <class FamilyBase, class... Members>
struct FamilyTable {
    static constexpr std::array<FamilyEntry<FamilyBase>, sizeof...(Members)> entries{
        FamilyEntry<FamilyBase>{Members::TypeName, [] { return std::unique_ptr<FamilyBase>(new Members()); }}...};

    static std::unique_ptr<FamilyBase> Create(std::string_view typeName) {
        for (const auto& entry : entries) {
            if (entry.typeName == typeName) return entry.create();
        }
        return nullptr;
    }
    static std::span<const FamilyEntry<FamilyBase>> Entries() { return entries; }
};

}  // namespace ZelkEditor::Serialization

// Declares, inside a family base class, the lookup of its closed member list.
#define AUTHORING_FAMILY_BASE(Base)                                                           \
    static constexpr std::string_view FamilyName = #Base;                                     \
    static std::unique_ptr<Base> CreateMember(std::string_view typeName);                     \
    static std::span<const ::ZelkEditor::Serialization::FamilyEntry<Base>> Members()

// Defines the member list of a family (in a .cpp, after including every member's header).
#define AUTHORING_DEFINE_FAMILY(Base, ...)                                                     \
    std::unique_ptr<Base> Base::CreateMember(std::string_view typeName) {                      \
        return ::ZelkEditor::Serialization::FamilyTable<Base, __VA_ARGS__>::Create(typeName);  \
    }                                                                                          \
    std::span<const ::ZelkEditor::Serialization::FamilyEntry<Base>> Base::Members() {          \
        return ::ZelkEditor::Serialization::FamilyTable<Base, __VA_ARGS__>::Entries();         \
    }
