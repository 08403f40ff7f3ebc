#include "network/http/WWWForm.hpp"

namespace Quorlo::Network {
namespace {

std::string Escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

}  // namespace

std::string WWWForm::Data() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        if (!out.empty()) out.push_back('&');
        out += Escape(name) + "=" + Escape(value);
    }
    return out;
}

}  // namespace Quorlo::Network
