#pragma once
// One HTTP exchange: what is sent and, once it has finished, what came back.

#include <string>
#include <utility>
#include <vector>

#include "network/http/MultipartFormSection.hpp"
#include "network/http/Method.hpp"

namespace Quorlo::Network {

struct WebRequest {
    // Sent.
    std::string method = std::string(Quorlo::Common::GetStringValue(Method::GET));  // upper case
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hasBody = false;
    std::string body;
    std::string contentType;
    // A multipart form sent in place of `body`; the HTTP client writes it with a boundary
    // of its own and adds that boundary to `contentType`.
    std::vector<MultipartFormSection> form;

    // Received.
    long responseCode = 0;
    std::string text;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    // Empty on success; the transport error, or "HTTP/1.1 <status>" for an error status.
    std::string error;

    void SetRequestHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
    void SetFormBody(std::vector<MultipartFormSection> sections) {
        hasBody = true;
        body.clear();
        contentType = "multipart/form-data";
        form = std::move(sections);
    }
    void SetRawBody(std::string bytes, std::string type) {
        hasBody = true;
        body = std::move(bytes);
        contentType = std::move(type);
        form.clear();
    }
    // A transport failure or an HTTP error status (400 and above).
    bool Failed() const { return !error.empty(); }
};

}  // namespace Quorlo::Network
