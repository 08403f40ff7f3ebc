#pragma once
// A request whose body is a multipart form of sections.

#include <cstdint>
#include <string>
#include <vector>

#include "network/http/IRequest.hpp"
#include "network/http/MultipartFormSection.hpp"
#include "network/http/WebRequest.hpp"

namespace Quorlo::Network {

class MultipartRequest : public IRequest {
public:
    // Adds a file section `name` holding the image (RGBA rows, 4 bytes a pixel, top row
    // first) as PNG, with the file name "<name>.png" and the content type "image/png".
    void AddImage(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba);

    // With at least one section: the sections become the request's form body, sent under
    // a boundary the HTTP client generates, of content type
    // "multipart/form-data; boundary=<boundary>". Otherwise nothing.
    virtual void PreSend(WebRequest& request) const;

    std::vector<MultipartFormSection> multiparts;
};

}  // namespace Quorlo::Network
