#pragma once
// Measuring text in the EUC-KR code page, one UTF-8 character at a time (glibc iconv). A
// character the code page cannot hold counts one byte, as its "?" would.
//
//   engine::EucKr::Cut("...a long chat line...", 46);   // within 46 bytes, then "..."

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class EucKr {
public:
    EucKr();
    ~EucKr();
    EucKr(const EucKr&) = delete;
    EucKr& operator=(const EucKr&) = delete;

    // The width in EUC-KR bytes of one UTF-8 character.
    std::size_t Width(std::string_view character);
    // The width of a whole UTF-8 text.
    std::size_t Measure(std::string_view utf8);

    // The text itself when it measures at most maxBytes; otherwise the whole characters that fit
    // in maxBytes followed by "..." (no character is ever split).
    static std::string Cut(std::string_view utf8, std::size_t maxBytes);

    // The length in bytes of the UTF-8 character that starts text (1 for a broken sequence).
    static std::size_t CharacterLength(std::string_view text);

private:
    void* cd_;  // iconv_t
};

}  // namespace engine
