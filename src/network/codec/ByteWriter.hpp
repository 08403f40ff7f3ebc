#pragma once
// Big-endian writer of the protocol's values into a growing byte buffer.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace Zelk::Network {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}

    void WriteByte(uint8_t v) { out_.push_back(v); }
    void WriteBool(bool v) { out_.push_back(v ? 1 : 0); }
    void WriteInt32(int32_t v) { WriteBig(static_cast<uint32_t>(v)); }
    void WriteInt64(int64_t v) { WriteBig(static_cast<uint64_t>(v)); }
    void WriteFloat(float v) { WriteBig(std::bit_cast<uint32_t>(v)); }
    void WriteDouble(double v) { WriteBig(std::bit_cast<uint64_t>(v)); }
    void WriteBytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), p, p + n);
    }
    // Int32 byte count, then the bytes (UTF-8 text is passed through unchanged).
    void WriteString(std::string_view text) {
        WriteInt32(static_cast<int32_t>(text.size()));
        WriteBytes(text.data(), text.size());
    }

    std::vector<uint8_t>& Buffer() { return out_; }

    // Grows the buffer by `n` bytes at once and returns where they start (a fixed-size
    // record is written into them field by field, with one resize for the whole record).
    uint8_t* Extend(std::size_t n) {
        const std::size_t at = out_.size();
        out_.resize(at + n);
        return out_.data() + at;
    }

private:
    template <class U>
    void WriteBig(U v) {
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(U) == 4) {
                v = __builtin_bswap32(v);
            } else {
                v = __builtin_bswap64(v);
            }
        }
        const std::size_t at = out_.size();
        out_.resize(at + sizeof(U));
        std::memcpy(out_.data() + at, &v, sizeof(U));
    }

    std::vector<uint8_t>& out_;
};

// The big-endian Int32 at `p` (four readable bytes).
inline int32_t ReadBigInt32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]});
}

inline void StoreBigInt32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u >> 24);
    p[1] = static_cast<uint8_t>(u >> 16);
    p[2] = static_cast<uint8_t>(u >> 8);
    p[3] = static_cast<uint8_t>(u);
}

}  // namespace Zelk::Network
