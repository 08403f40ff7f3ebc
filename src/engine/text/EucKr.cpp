/*
 * Measures UTF-8 text by converting it one character at a time with iconv and counting the bytes
 * that come out. CharacterLength finds where the next character ends and Width converts that
 * slice; Measure and Cut walk the text with this pair. An object owns one conversion descriptor,
 * which carries state, so two threads must not use the same object at once.
 */
#include "engine/text/EucKr.hpp"

#include <iconv.h>

#include <spdlog/spdlog.h>

namespace engine {

namespace {
const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
}

EucKr::EucKr() : cd_(iconv_open("EUC-KR", "UTF-8")) {
    if (cd_ == kInvalid) spdlog::error("[EucKr] the EUC-KR code page is not available; every character counts 1 byte");
}

EucKr::~EucKr() {
    if (cd_ != kInvalid) iconv_close(static_cast<iconv_t>(cd_));
}

// The lead byte picks the length: 0xC2 to 0xDF gives 2, 0xE0 to 0xEF gives 3, 0xF0 to 0xF7 gives
// 4, the rest 1. Only empty text gives 0, so the loops that step by this result always advance.
std::size_t EucKr::CharacterLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    if (length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::size_t EucKr::Width(std::string_view character) {
    if (cd_ == kInvalid || character.empty()) return 1;
    iconv(static_cast<iconv_t>(cd_), nullptr, nullptr, nullptr, nullptr);  // fresh state
    char out[8];
    char* in = const_cast<char*>(character.data());
    std::size_t inLeft = character.size();
    char* outPtr = out;
    std::size_t outLeft = sizeof(out);
    if (iconv(static_cast<iconv_t>(cd_), &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
        return 1;
    }
    const std::size_t width = sizeof(out) - outLeft;
    return width == 0 ? 1 : width;
}

std::size_t EucKr::Measure(std::string_view utf8) {
    std::size_t total = 0;
    while (!utf8.empty()) {
        const std::size_t n = CharacterLength(utf8);
        total += Width(utf8.substr(0, n));
        utf8.remove_prefix(n);
    }
    return total;
}

// With maxBytes 3, two Hangul syllables total 2, then 4: the first is kept and "..." is added on
// top of the limit.
std::string EucKr::Cut(std::string_view utf8, std::size_t maxBytes) {
    EucKr code;
    std::size_t total = 0;
    std::size_t fitEnd = 0;  // bytes of the text whose characters fit in maxBytes
    bool over = false;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t n = CharacterLength(utf8.substr(at));
        total += code.Width(utf8.substr(at, n));
        at += n;
        if (total <= maxBytes) {
            fitEnd = at;
        } else {
            over = true;
            break;
        }
    }
    if (!over) return std::string(utf8);
    return std::string(utf8.substr(0, fitEnd)) + "...";
}

}  // namespace engine
