/*
 * Builds a record's bytes in one growing vector: each append returns the builder, so the fields
 * are chained in wire order and read through Bytes().
 */
#pragma once
// A tiny big-endian byte builder for record fixtures, independent of the client's codec.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace RecordFixtures {

class WireBytes {
public:
    WireBytes& U8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    WireBytes& I32(int32_t v) { return Big(static_cast<uint64_t>(static_cast<uint32_t>(v)), 4); }
    WireBytes& I64(int64_t v) { return Big(static_cast<uint64_t>(v), 8); }
    WireBytes& F32(float v) {
        uint32_t bits = 0;
        // Copies the bit pattern rather than the value, so 1.0f becomes 3F 80 00 00.
        std::memcpy(&bits, &v, 4);
        return Big(bits, 4);
    }
    WireBytes& Text(const std::string& s) {
        I32(static_cast<int32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    // Shifts from the highest of n bytes down: I32(258) appends 0, 0, 1, 2.
    WireBytes& Big(uint64_t v, int n) {
        for (int i = n - 1; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

}  // namespace RecordFixtures
