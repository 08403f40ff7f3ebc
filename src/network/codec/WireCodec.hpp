/*
 * Turns protocol values into bytes and back at compile time: WireCodec picks a specialisation by
 * type, and records recurse into the codec of each field. MinWireSize supplies the least size of a
 * value, which the list and dictionary decoders pass along with the count read. Records made only
 * of scalars take a shorter path that sizes the whole record once and then moves raw big-endian
 * values through StoreScalar and LoadScalar. Encode and Decode must visit fields in the same
 * order, since no names or tags are written between them.
 */
#pragma once
// The field-by-field encoder and decoder of the protocol, one specialisation
// per kind. Records are walked through their field lists (Fields.hpp), base
// record first. A kind the codec does not know fails to compile.

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "network/codec/ByteReader.hpp"
#include "network/codec/ByteWriter.hpp"
#include "network/codec/TypeExtension.hpp"

namespace Zelk::Network {

// Declared ahead of its definition so that the specialisations below can name it and call each
// other for nested types.
template <class T>
struct WireCodec;

// The fewest bytes one value of T takes on the wire (used to check counts).
template <class T>
constexpr std::size_t MinWireSize();

namespace detail {
template <class T>
constexpr std::size_t RecordMinWireSize() {
    std::size_t total = 0;
    // A record with an int32_t, a string and a record pointer gives 4 + 4 + 1 = 9. Recursion stops
    // at a pointer, which counts as 1, so a record may hold its own type that way.
    ForEachField<T>([&](const auto& desc) { total += MinWireSize<typename std::decay_t<decltype(desc)>::Type>(); });
    return total;
}
}  // namespace detail

template <class T>
constexpr std::size_t MinWireSize() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t>) {
        return 1;
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float> || IsWireEnumV<T>) {
        return 4;
    } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, double>) {
        return 8;
    } else if constexpr (std::is_same_v<T, std::string> || IsListV<T> || IsDictionaryV<T>) {
        // An empty string, list or dictionary still takes its four-byte length or count.
        return 4;
    } else if constexpr (IsRecordFieldV<T>) {
        // An absent record is its presence byte alone.
        return 1;
    } else if constexpr (IsRecordV<T>) {
        return detail::RecordMinWireSize<T>();
    } else {
        static_assert(IsWireKindV<T>, "this type is not a kind of the protocol codec");
        return 0;
    }
}

// Records whose every wire field is a fixed-width value (numbers, booleans, bytes,
// enumerations): one bounds check and one buffer growth per record instead of per field.
template <class T>
constexpr bool IsFixedRecord() {
    if constexpr (!IsRecordV<T>) {
        return false;
    } else {
        bool fixed = true;
        // Counted so that a record without wire fields is not fixed; it takes the field-by-field
        // path, which then does nothing.
        std::size_t fields = 0;
        ForEachField<T>([&](const auto& desc) {
            ++fields;
            // A record nested by value is not a scalar, so it makes the outer record non-fixed
            // even when it is fixed itself; the inner one still gets the short path on its own.
            fixed = fixed && IsScalarKindV<typename std::decay_t<decltype(desc)>::Type>;
        });
        return fixed && fields > 0;
    }
}
template <class T>
inline constexpr bool IsFixedRecordV = IsFixedRecord<T>();

namespace detail {

// Writes sizeof(S) bytes, high byte first: int32_t 258 becomes 00 01 02 preceded by another 00.
// The caller must have room at p, which need not be aligned because the bytes go through memcpy.
template <class S>
inline void StoreScalar(uint8_t* p, const S& v) {
    if constexpr (sizeof(S) == 1) {
        *p = static_cast<uint8_t>(v);
    } else {
        using U = std::conditional_t<sizeof(S) == 4, uint32_t, uint64_t>;
        U u;
        if constexpr (std::is_enum_v<S>) {
            u = static_cast<U>(static_cast<int32_t>(v));
        } else {
            // Copies the bit pattern, so a float keeps its exact bits: 1.0f is stored as 3F 80 00
            // 00.
            std::memcpy(&u, &v, sizeof(U));
        }
        if constexpr (std::endian::native == std::endian::little) u = sizeof(U) == 4 ? __builtin_bswap32(u) : __builtin_bswap64(u);
        std::memcpy(p, &u, sizeof(U));
    }
}

template <class S>
inline void LoadScalar(const uint8_t* p, S& v) {
    if constexpr (std::is_same_v<S, bool>) {
        // Any non-zero byte reads as true; copying the raw byte into a bool could give it an
        // invalid representation.
        v = *p != 0;
    } else if constexpr (sizeof(S) == 1) {
        v = *p;
    } else {
        using U = std::conditional_t<sizeof(S) == 4, uint32_t, uint64_t>;
        U u;
        std::memcpy(&u, p, sizeof(U));
        if constexpr (std::endian::native == std::endian::little) u = sizeof(U) == 4 ? __builtin_bswap32(u) : __builtin_bswap64(u);
        if constexpr (std::is_enum_v<S>) {
            // The number is not checked against the named enumerators, so an unknown value arrives
            // in the field as it is.
            v = static_cast<S>(static_cast<int32_t>(u));
        } else {
            std::memcpy(&v, &u, sizeof(U));
        }
    }
}

// The failure of a fixed-size record that does not fit: names the first field that runs
// past the end, as the field-by-field walk would. Only ever on the failure path.
template <class T>
[[noreturn, gnu::cold, gnu::noinline]] void FailFixedRecord(ByteReader& r) {
    // With fields of 4, 8 and 4 bytes and 10 bytes left, the first fits (4), the second would end
    // at 12, so the second is named and the index moves forward by 4 to its start.
    std::size_t offset = 0;
    bool named = false;
    ForEachField<T>([&](const auto& desc) {
        using D = std::decay_t<decltype(desc)>;
        if (named) return;
        const std::size_t width = MinWireSize<typename D::Type>();
        if (offset + width > r.Remaining()) {
            r.SetParsingField(D::Class::TypeName, desc.name);
            named = true;
            r.SetCurrentIndex(r.CurrentIndex() + offset);
            r.FailPastEnd(width);
        }
        offset += width;
    });
    // Some field must pass the end when the caller has found the record too large, so the walk
    // fails before this. The noreturn promise rests on FailPastEnd not returning.
    r.FailPastEnd(offset);
}

}  // namespace detail

template <>
struct WireCodec<bool> {
    static void Encode(ByteWriter& w, bool v) { w.WriteBool(v); }
    static void Decode(ByteReader& r, bool& v) { v = r.GetBoolean(); }
};
template <>
struct WireCodec<uint8_t> {
    static void Encode(ByteWriter& w, uint8_t v) { w.WriteByte(v); }
    static void Decode(ByteReader& r, uint8_t& v) { v = r.GetByte(); }
};
template <>
struct WireCodec<int32_t> {
    static void Encode(ByteWriter& w, int32_t v) { w.WriteInt32(v); }
    static void Decode(ByteReader& r, int32_t& v) { v = r.GetInt32(); }
};
template <>
struct WireCodec<int64_t> {
    static void Encode(ByteWriter& w, int64_t v) { w.WriteInt64(v); }
    static void Decode(ByteReader& r, int64_t& v) { v = r.GetInt64(); }
};
template <>
struct WireCodec<float> {
    static void Encode(ByteWriter& w, float v) { w.WriteFloat(v); }
    static void Decode(ByteReader& r, float& v) { v = r.GetFloat(); }
};
template <>
struct WireCodec<double> {
    static void Encode(ByteWriter& w, double v) { w.WriteDouble(v); }
    static void Decode(ByteReader& r, double& v) { v = r.GetDouble(); }
};
template <>
struct WireCodec<std::string> {
    static void Encode(ByteWriter& w, const std::string& v) { w.WriteString(v); }
    static void Decode(ByteReader& r, std::string& v) { v = r.GetString(); }
};

// Lists: Int32 count, then each element; elements carry no presence byte.
template <class E>
struct WireCodec<std::vector<E>> {
    // A pointer element would bring its own presence byte and change the list's layout.
    static_assert(!IsRecordFieldV<E>, "list elements are held by value");
    static void Encode(ByteWriter& w, const std::vector<E>& v) {
        w.WriteInt32(static_cast<int32_t>(v.size()));
        for (const auto& e : v) WireCodec<E>::Encode(w, e);
    }
    static void Decode(ByteReader& r, std::vector<E>& v) {
        // The least element size, 4 for a string, goes to the reader with the count. This has to
        // come before reserve, which allocates by that count.
        const int32_t n = r.GetCount(MinWireSize<E>());
        v.clear();
        v.reserve(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            // Decodes straight into the new element, so a failure midway leaves the list with the
            // elements read so far.
            WireCodec<E>::Decode(r, v.emplace_back());
        }
    }
};
// Needed because std::vector<bool> hands out proxies, not the bool& that the general Decode binds
// to. The layout is the same: a count, then one byte per element.
template <>
struct WireCodec<std::vector<bool>> {
    static void Encode(ByteWriter& w, const std::vector<bool>& v) {
        w.WriteInt32(static_cast<int32_t>(v.size()));
        for (bool e : v) w.WriteBool(e);
    }
    static void Decode(ByteReader& r, std::vector<bool>& v) {
        const int32_t n = r.GetCount(1);
        v.clear();
        for (int32_t i = 0; i < n; ++i) v.push_back(r.GetBoolean());
    }
};

// Dictionaries: Int32 count, then key and value of each entry; the first value
// of a duplicate key wins and the wire order is kept.
template <class K, class V, class H>
struct WireCodec<OrderedMap<K, V, H>> {
    static_assert(!IsRecordFieldV<K> && !IsRecordFieldV<V>, "dictionary entries are held by value");
    static void Encode(ByteWriter& w, const OrderedMap<K, V, H>& m) {
        w.WriteInt32(static_cast<int32_t>(m.size()));
        for (const auto& [k, v] : m) {
            WireCodec<K>::Encode(w, k);
            WireCodec<V>::Encode(w, v);
        }
    }
    static void Decode(ByteReader& r, OrderedMap<K, V, H>& m) {
        // An entry needs at least its key and its value: an int32_t key with a string value gives
        // 4 + 4 = 8.
        const int32_t n = r.GetCount(MinWireSize<K>() + MinWireSize<V>());
        m.clear();
        m.reserve(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            K key{};
            V value{};
            WireCodec<K>::Decode(r, key);
            WireCodec<V>::Decode(r, value);
            // A repeated key is dropped only here, after its value has been decoded, so the reader
            // still stands at the next entry. The map can therefore end up smaller than n.
            m.insert(std::move(key), std::move(value));
        }
    }
};

// A record held in a field: presence byte 01 then its fields, or 00 for none.
// Any non-zero presence byte reads as present.
template <class R>
struct WireCodec<std::shared_ptr<R>> {
    static_assert(IsRecordV<R>, "only records are held through a pointer");
    static void Encode(ByteWriter& w, const std::shared_ptr<R>& v) {
        w.WriteByte(v ? 1 : 0);
        if (v) WireCodec<R>::Encode(w, *v);
    }
    static void Decode(ByteReader& r, std::shared_ptr<R>& v) {
        if (r.GetByte() == 0) {
            v.reset();
            return;
        }
        // Decoded into a new record and assigned last: if decoding throws, v keeps what it held,
        // and fields that are not on the wire start from their defaults instead of old values.
        auto fresh = std::make_shared<R>();
        WireCodec<R>::Decode(r, *fresh);
        v = std::move(fresh);
    }
};

// Enumerations with an Int32 base, and records by value (fields only).
template <class T>
struct WireCodec {
    static_assert(IsWireKindV<T>, "this type is not a kind of the protocol codec");

    static void Encode(ByteWriter& w, const T& v) {
        if constexpr (IsWireEnumV<T>) {
            w.WriteInt32(static_cast<int32_t>(v));
        } else if constexpr (IsFixedRecordV<T>) {
            // The space is taken once for the whole record. For scalar fields MinWireSize is the
            // exact width, so the steps of p add up to the size requested here.
            uint8_t* p = w.Extend(MinWireSize<T>());
            ForEachField<T>([&](const auto& desc) {
                using M = typename std::decay_t<decltype(desc)>::Type;
                detail::StoreScalar(p, v.*(desc.member));
                p += MinWireSize<M>();
            });
        } else {
            ForEachField<T>([&](const auto& desc) {
                using M = typename std::decay_t<decltype(desc)>::Type;
                WireCodec<M>::Encode(w, v.*(desc.member));
            });
        }
    }
    static void Decode(ByteReader& r, T& v) {
        if constexpr (IsWireEnumV<T>) {
            v = static_cast<T>(r.GetInt32());
        } else if constexpr (IsFixedRecordV<T>) {
            constexpr std::size_t size = MinWireSize<T>();
            // Must precede Take: the failure function finds the field that does not fit while the
            // reader still stands at the record's start. It does not return.
            if (size > r.Remaining()) [[unlikely]] detail::FailFixedRecord<T>(r);
            const uint8_t* p = r.Take(size);
            ForEachField<T>([&](const auto& desc) {
                using M = typename std::decay_t<decltype(desc)>::Type;
                detail::LoadScalar(p, v.*(desc.member));
                p += MinWireSize<M>();
            });
        } else {
            ForEachField<T>([&](const auto& desc) {
                using D = std::decay_t<decltype(desc)>;
                // Set again before each field, because decoding a nested record leaves the reader
                // naming an inner field. Class is the record that declares the member, so an
                // inherited field is reported under its base's TypeName; every record decoded here
                // needs that constant.
                r.SetParsingField(D::Class::TypeName, desc.name);
                WireCodec<typename D::Type>::Decode(r, v.*(desc.member));
            });
        }
    }
};

}  // namespace Zelk::Network
