#pragma once
// A minimal big-endian writer of the peer's own, independent of the client's
// codec, so that a codec fault cannot hide on both sides of a test.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Zelk::Peer {

class PeerWriter {
public:
    PeerWriter& Byte(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    PeerWriter& Bool(bool v) { return Byte(v ? 1 : 0); }
    PeerWriter& Int32(int32_t v) { return Big(static_cast<uint64_t>(static_cast<uint32_t>(v)), 4); }
    PeerWriter& Int64(int64_t v) { return Big(static_cast<uint64_t>(v), 8); }
    PeerWriter& Float(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return Big(u, 4);
    }
    PeerWriter& Double(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        return Big(u, 8);
    }
    // Int32 byte count, then the bytes.
    PeerWriter& Text(std::string_view text) {
        Int32(static_cast<int32_t>(text.size()));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    PeerWriter& Raw(std::initializer_list<uint8_t> raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }
    PeerWriter& Raw(const std::vector<uint8_t>& raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

private:
    PeerWriter& Big(uint64_t v, int width) {
        for (int i = width - 1; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

// An answer frame: length (body + 8), code, count, body.
inline std::vector<uint8_t> AnswerFrame(int32_t code, int32_t count, const std::vector<uint8_t>& body) {
    PeerWriter w;
    w.Int32(static_cast<int32_t>(body.size()) + 8).Int32(code).Int32(count).Raw(body);
    return w.Bytes();
}

}  // namespace Zelk::Peer
