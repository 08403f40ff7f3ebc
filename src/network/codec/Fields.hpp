#pragma once
// Declarative wire-field lists of protocol records.
//
// Every record the codec walks declares, in its own body:
//
//   struct MoveData : ResponseData {
//       int32_t gameIndex = 0;
//       int32_t baseX = 0;
//       ...
//       using Base = ResponseData;                       // or `void` for a record with no base record
//       static constexpr std::string_view TypeName = "Rpg.Network.Data.MoveData";
//       static constexpr auto Fields() {
//           return std::make_tuple(Field("gameIndex", &MoveData::gameIndex),
//                                  Field("baseX", &MoveData::baseX), ...);
//       }
//   };
//
// The list holds the record's own wire fields in declaration order; the walkers visit
// `Base`'s list first, so the full order is base class first. Fields that are not on
// the wire (and not in the record's JSON form) are simply left out of the list.
//
// Field kinds: bool, uint8_t (byte), int32_t, enumerations with an int32_t base, int64_t,
// float, double, std::string, std::vector<T>, OrderedMap<K, V>, a record held by value
// (list elements, dictionary keys and values) and std::shared_ptr<Record> for a record
// held in a field (present or absent on the wire). Any other kind fails to compile.

#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Zelk::Network {

template <class C, class M>
struct FieldDesc {
    std::string_view name;
    M C::*member;
    using Class = C;
    using Type = M;
};

template <class C, class M>
constexpr FieldDesc<C, M> Field(std::string_view name, M C::*member) {
    return FieldDesc<C, M>{name, member};
}

template <class T, class = void>
struct IsRecord : std::false_type {};
template <class T>
struct IsRecord<T, std::void_t<decltype(T::Fields()), typename T::Base>> : std::true_type {};
template <class T>
inline constexpr bool IsRecordV = IsRecord<T>::value;

// Calls fn(desc) for every wire field of T, base records first.
template <class T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    if constexpr (!std::is_void_v<typename T::Base>) {
        ForEachField<typename T::Base>(fn);
    }
    std::apply([&](const auto&... desc) { (fn(desc), ...); }, T::Fields());
}

}  // namespace Zelk::Network
