#include "network/http/MultipartRequest.hpp"

#include "engine/render/PngWriter.hpp"

namespace Quorlo::Network {

void MultipartRequest::AddImage(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
    multiparts.push_back(MultipartFormSection{name, engine::png::Encode(width, height, rgba), name + ".png", "image/png"});
}

void MultipartRequest::PreSend(WebRequest& request) const {
    if (multiparts.empty()) return;
    request.SetFormBody(multiparts);
}

}  // namespace Quorlo::Network
