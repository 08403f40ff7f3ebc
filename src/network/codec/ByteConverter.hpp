#pragma once
// Entry points of the record codec.
//
//   ToByteArray(value, ignoreNullBit)  the wire bytes of one value; a record at the
//                                      top starts with its presence byte 01 unless
//                                      ignoreNullBit is set.
//   GetObject<T>(body)                 one T decoded from the start of an answer body
//                                      (records without presence byte); bytes left
//                                      after it are ignored.
//   Decode<T>(reader, out)             one T at the reader's cursor.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "network/codec/WireCodec.hpp"

namespace Zelk::Network {

// A value the encoder cannot write (a missing record where no presence byte exists).
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ByteConverter {
    template <class T>
    static void Encode(ByteWriter& w, const T& value, bool ignoreNullBit = false) {
        if constexpr (IsRecordFieldV<T>) {
            if (!value) throw EncodeError("a missing record cannot be encoded at the top of a body");
            Encode(w, *value, ignoreNullBit);
        } else if constexpr (IsRecordV<T>) {
            if (!ignoreNullBit) w.WriteByte(1);
            WireCodec<T>::Encode(w, value);
        } else {
            WireCodec<T>::Encode(w, value);
        }
    }

    template <class T>
    static std::vector<uint8_t> ToByteArray(const T& value, bool ignoreNullBit = false) {
        std::vector<uint8_t> out;
        ByteWriter w(out);
        Encode(w, value, ignoreNullBit);
        return out;
    }

    template <class T>
    static void Decode(ByteReader& r, T& out) {
        WireCodec<T>::Decode(r, out);
    }

    template <class T>
    static T GetObject(std::span<const uint8_t> body) {
        ByteReader r(body);
        T value{};
        WireCodec<T>::Decode(r, value);
        return value;
    }

    // A new array with `first`'s bytes and then `second`'s.
    static std::vector<uint8_t> Combine(std::span<const uint8_t> first, std::span<const uint8_t> second) {
        std::vector<uint8_t> out;
        out.reserve(first.size() + second.size());
        out.insert(out.end(), first.begin(), first.end());
        out.insert(out.end(), second.begin(), second.end());
        return out;
    }
};

}  // namespace Zelk::Network
