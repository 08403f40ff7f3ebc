#pragma once
// Cursor over one answer body. Every read checks the bytes that remain, so a
// count, length or field running past the end fails the decode with DecodeError
// instead of reading outside the body.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zelk::Network {

// A body that cannot be decoded. `Field()` names the last field being read as
// "<record type>  <field>" (empty when no record field was being read).
class DecodeError : public std::runtime_error {
public:
    DecodeError(const std::string& what, std::string field) : std::runtime_error(what), field_(std::move(field)) {}
    const std::string& Field() const { return field_; }

private:
    std::string field_;
};

class ByteReader {
public:
    // Upper bound of elements in one list or dictionary whose elements take no bytes on
    // the wire (records without wire fields): such a count cannot be checked against the
    // body, so it is bounded instead.
    static constexpr int32_t kMaxZeroSizeElements = 1 << 16;

    explicit ByteReader(std::span<const uint8_t> body) : body_(body) {}

    std::size_t CurrentIndex() const { return pos_; }
    void SetCurrentIndex(std::size_t pos) { pos_ = pos > body_.size() ? body_.size() : pos; }
    std::size_t Remaining() const { return body_.size() - pos_; }

    // The field being read, kept as two views of static names: no allocation per field.
    void SetParsingField(std::string_view recordType, std::string_view field) {
        recordType_ = recordType;
        field_ = field;
    }
    // "<record type>  <field>", the form the connection logs on a decode failure.
    std::string CurrentField() const;

    uint8_t GetByte() { return *Take(1); }
    bool GetBoolean() { return *Take(1) != 0; }
    int32_t GetInt32() { return static_cast<int32_t>(ReadBig<uint32_t>()); }
    int64_t GetInt64() { return static_cast<int64_t>(ReadBig<uint64_t>()); }
    float GetFloat() { return std::bit_cast<float>(ReadBig<uint32_t>()); }
    double GetDouble() { return std::bit_cast<double>(ReadBig<uint64_t>()); }
    // Int32 byte count then UTF-8; a negative count or one past the end fails.
    std::string GetString();

    // Reads an element count and checks that `count` elements of at least
    // `minElementSize` bytes each fit in what remains. A count of 0 or less gives 0.
    int32_t GetCount(std::size_t minElementSize);

    [[noreturn]] void Fail(const std::string& what) const;

    // The next `n` bytes, checked once (a fixed-size record takes all its bytes at once);
    // fails with DecodeError when fewer remain.
    const uint8_t* Take(std::size_t n) {
        if (n > Remaining()) [[unlikely]] FailPastEnd(n);
        const uint8_t* p = body_.data() + pos_;
        pos_ += n;
        return p;
    }
    // Fails as a read of `n` bytes would; the failure path is kept out of line and cold, so
    // the reads stay small enough to inline and the cursor stays in a register.
    [[noreturn, gnu::cold, gnu::noinline]] void FailPastEnd(std::size_t n) const;

private:
    template <class U>
    U ReadBig() {
        const uint8_t* p = Take(sizeof(U));
        U v;
        std::memcpy(&v, p, sizeof(U));
        if constexpr (std::endian::native == std::endian::little) {
            if constexpr (sizeof(U) == 4) {
                v = __builtin_bswap32(v);
            } else {
                v = __builtin_bswap64(v);
            }
        }
        return v;
    }

    std::span<const uint8_t> body_;
    std::size_t pos_ = 0;
    std::string_view recordType_;
    std::string_view field_;
};

}  // namespace Zelk::Network
