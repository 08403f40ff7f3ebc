#include "network/http/MultipartRequest.hpp"

#include <random>

#include "network/http/PngEncoder.hpp"

namespace Quorlo::Network {
namespace {

std::string GenerateBoundary() {
    static constexpr char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof(kChars)) - 2);
    std::string boundary;
    for (int i = 0; i < 40; ++i) boundary.push_back(kChars[pick(device)]);
    return boundary;
}

}  // namespace

void MultipartRequest::AddImage(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
    multiparts.push_back(MultipartFormSection{name, EncodePng(width, height, rgba), name + ".png", "image/png"});
}

std::string MultipartRequest::Serialize(const std::string& boundary) const {
    std::string out;
    for (size_t i = 0; i < multiparts.size(); ++i) {
        const MultipartFormSection& section = multiparts[i];
        if (i > 0) out += "\r\n";
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + section.name + "\"";
        if (!section.fileName.empty()) out += "; filename=\"" + section.fileName + "\"";
        out += "\r\n";
        if (!section.contentType.empty()) out += "Content-Type: " + section.contentType + "\r\n";
        out += "\r\n" + section.data;
    }
    out += "\r\n--" + boundary + "--";
    return out;
}

void MultipartRequest::PreSend(WebRequest& request) const {
    if (multiparts.empty()) return;
    const std::string boundary = GenerateBoundary();
    request.SetRawBody(Serialize(boundary), "multipart/form-data; boundary=" + boundary);
}

}  // namespace Quorlo::Network
