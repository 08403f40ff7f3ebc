#pragma once
// One HTTP exchange: what is sent and, once it has finished, what came back.

#include <string>
#include <utility>
#include <vector>

namespace Quorlo::Network {

struct WebRequest {
    // Sent.
    std::string method = "GET";  // upper case
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    bool hasBody = false;
    std::string body;
    std::string contentType;

    // Received.
    long responseCode = 0;
    std::string text;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    // Empty on success; the transport error, or "HTTP/1.1 <status>" for an error status.
    std::string error;

    void SetRequestHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
    void SetRawBody(std::string bytes, std::string type) {
        hasBody = true;
        body = std::move(bytes);
        contentType = std::move(type);
    }
    // A transport failure or an HTTP error status (400 and above).
    bool Failed() const { return !error.empty(); }
};

}  // namespace Quorlo::Network
