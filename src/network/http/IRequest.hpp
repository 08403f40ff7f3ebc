#pragma once
// The description of one HTTP request of the queue; subclasses override what differs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "network/http/Method.hpp"
#include "network/http/WWWForm.hpp"

namespace Quorlo::Network {

class IRequest {
public:
    virtual ~IRequest() = default;

    // Base address for this request; none means the queue's default host.
    virtual std::optional<std::string> Host() const { return std::nullopt; }
    virtual Quorlo::Network::Method Method() const { return Method::GET; }
    // Path appended to the host; none by default.
    virtual std::optional<std::string> EndPoint() const { return std::nullopt; }
    // Called once when the request is wrapped into a task, to fill Headers.
    virtual void SetHeaders() {}
    // The form body of POST, PUT and PATCH requests.
    virtual WWWForm ToWWWForm() const { return WWWForm(); }
    // True for an exchange that carries credentials (tokens, codes, secrets): its body and
    // its answer are never written to the log.
    virtual bool KeepsContentOutOfLog() const { return false; }

    std::vector<std::pair<std::string, std::string>> Headers;
    nlohmann::ordered_json Body = nlohmann::ordered_json::object();
};

// Base of response objects; nothing derives from it.
class IResponse {
public:
    virtual ~IResponse() = default;
};

// Contract of a form that can be checked, cleared and sent; nothing implements it.
class INetworkForm {
public:
    virtual ~INetworkForm() = default;
    virtual bool Validate() = 0;
    virtual void Clear() = 0;
    virtual void Submit() = 0;
};

}  // namespace Quorlo::Network
