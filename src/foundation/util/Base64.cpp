#include "foundation/util/Base64.hpp"

#include <openssl/evp.h>

namespace Zelk::Common::Util {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// How many "=" end `text`, or -1 when it is not strict Base64. OpenSSL's block decoder
// skips white space around the text and does not check where padding stands, so those
// are ruled out here before it runs.
int StrictPadding(std::string_view text) {
    if (text.size() % 4 != 0) return -1;
    int padding = 0;
    while (padding < 2 && padding < static_cast<int>(text.size()) && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view body = text.substr(0, text.size() - static_cast<size_t>(padding));
    return body.find_first_not_of(kAlphabet) == std::string_view::npos ? padding : -1;
}

}  // namespace

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');  // EVP writes a closing NUL
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    const int padding = StrictPadding(text);
    if (padding < 0) return std::nullopt;
    std::vector<uint8_t> out(text.size() / 4 * 3);
    if (text.empty()) return out;
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block decoder counts the padding as decoded zero bytes.
    out.resize(static_cast<size_t>(written - padding));
    return out;
}

}  // namespace Zelk::Common::Util
