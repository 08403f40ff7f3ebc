#pragma once
// Frame constants and the connection's buffers.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "network/codec/ByteWriter.hpp"

namespace Zelk::Network {

inline constexpr int32_t kDefaultPort = 1993;
inline constexpr int32_t kRequestHeaderSize = 8;
inline constexpr int32_t kRequestDataCodeSize = 4;
inline constexpr int32_t kReceiveHeaderSize = 12;
inline constexpr int32_t kResponseDataCodeSize = 4;
inline constexpr int32_t kResponseDataCountSize = 4;
// Bit 24 of a request's length field: the body is a series of encoded objects.
inline constexpr int32_t kElementListFlag = 0x01000000;

struct TcpSegment {
    std::vector<uint8_t> requestBuffer;                                 // the last request frame
    std::vector<uint8_t> requestDataBuffer = std::vector<uint8_t>(1024);  // the last object body
    std::array<uint8_t, kReceiveHeaderSize> receiveHeaderBuffer{};

    // The 8-byte request header: length bytes at 0, code bytes at 4.
    static std::array<uint8_t, kRequestHeaderSize> CreateRequestHeader(int32_t length, int32_t code) {
        std::array<uint8_t, kRequestHeaderSize> header{};
        StoreBigInt32(header.data(), length);
        StoreBigInt32(header.data() + 4, code);
        return header;
    }
    static int32_t GetLength(std::span<const uint8_t, kReceiveHeaderSize> header) { return ReadBigInt32(header.data()); }
    static int32_t GetCode(std::span<const uint8_t, kReceiveHeaderSize> header) { return ReadBigInt32(header.data() + 4); }
    static int32_t GetCount(std::span<const uint8_t, kReceiveHeaderSize> header) { return ReadBigInt32(header.data() + 8); }

    void Clear() {
        std::fill(requestDataBuffer.begin(), requestDataBuffer.end(), uint8_t{0});
        receiveHeaderBuffer.fill(0);
    }
};

}  // namespace Zelk::Network
