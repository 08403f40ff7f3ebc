/*
 * Reads length-prefixed values and turns failed checks into a DecodeError that carries the offset
 * and the current field.
 */
#include "network/codec/ByteReader.hpp"

namespace Zelk::Network {

std::string ByteReader::CurrentField() const {
    if (recordType_.empty() && field_.empty()) return {};
    std::string text(recordType_);
    text += "  ";
    text += field_;
    return text;
}

std::string ByteReader::GetString() {
    const int32_t length = GetInt32();
    // Checked before the cast, which would turn -1 into a huge size.
    if (length < 0) Fail("negative text length " + std::to_string(length));
    const auto n = static_cast<std::size_t>(length);
    const uint8_t* p = Take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

int32_t ByteReader::GetCount(std::size_t minElementSize) {
    const int32_t count = GetInt32();
    if (count <= 0) return 0;
    if (minElementSize == 0) {
        if (count > kMaxZeroSizeElements) Fail("element count " + std::to_string(count) + " too large");
        return count;
    }
    // Dividing avoids an overflowing product: with 10 bytes left and 4-byte elements, 10 / 4 gives
    // 2, so a count of 3 fails.
    if (static_cast<std::size_t>(count) > Remaining() / minElementSize) {
        Fail("element count " + std::to_string(count) + " does not fit in the " + std::to_string(Remaining()) +
             " bytes left");
    }
    return count;
}

void ByteReader::FailPastEnd(std::size_t n) const {
    Fail("read of " + std::to_string(n) + " bytes past the end of the body");
}

void ByteReader::Fail(const std::string& what) const {
    // Take fails before it moves the cursor, so there the offset is where the read began.
    throw DecodeError(what + " at offset " + std::to_string(pos_), CurrentField());
}

}  // namespace Zelk::Network
