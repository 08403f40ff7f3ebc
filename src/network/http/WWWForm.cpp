#include "network/http/WWWForm.hpp"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace Quorlo::Network {
namespace {

// Percent-encodes everything but the unreserved characters (letters, digits, "-", "_", ".", "~").
std::string Escape(const std::string& text) {
    if (text.empty()) return {};
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped) throw std::runtime_error("form field could not be encoded");
    return escaped.get();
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
