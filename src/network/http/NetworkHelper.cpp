#include "network/http/NetworkHelper.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "network/http/HttpClient.hpp"
#include "network/http/MultipartRequest.hpp"

namespace Quorlo::Network {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string HeaderLines(const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string lines;
    for (const auto& [name, value] : headers) {
        lines += name + ": [" + NetworkHelper::LoggedHeaderValue(name, value) + "]\n";
    }
    return lines;
}

std::string BodyValueText(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

bool NetworkHelper::IsDebugMode() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string NetworkHelper::LoggedHeaderValue(const std::string& name, const std::string& value) {
    const std::string key = Lower(name);
    if (key == "authorization" || key == "proxy-authorization" || key == "cookie" || key == "set-cookie") {
        return "(hidden)";
    }
    return value;
}

WebRequest NetworkHelper::GetWebRequest(const IRequest& request, const std::string& uri) {
    const auto* multipart = dynamic_cast<const MultipartRequest*>(&request);
    WebRequest web;
    web.url = uri;
    web.method = std::string(Quorlo::Common::GetStringValue(request.Method()));
    switch (request.Method()) {
        case Method::GET:
            break;
        case Method::POST:
            if (multipart == nullptr) web.SetRawBody(request.ToWWWForm().Data(), "application/x-www-form-urlencoded");
            break;
        case Method::PUT:
            web.SetRawBody(request.ToWWWForm().Data(), "");
            break;
        case Method::PATCH:
            if (multipart == nullptr) web.SetRawBody(request.ToWWWForm().Data(), "application/x-www-form-urlencoded");
            break;
        case Method::DELETE:
            break;
        default:
            throw std::invalid_argument("unknown request method " + std::to_string(static_cast<int>(request.Method())));
    }
    for (const auto& [name, value] : request.Headers) web.SetRequestHeader(name, value);
    if (multipart != nullptr) multipart->PreSend(web);
    return web;
}

void NetworkHelper::RequestAsync(const std::string& hostUrl, const std::shared_ptr<NetworkTask>& task) {
    SendRequestAsync(task, hostUrl + task->Request()->EndPoint().value_or(""));
}

void NetworkHelper::SendRequestAsync(const std::shared_ptr<NetworkTask>& task, const std::string& uri) {
    const IRequest& request = *task->Request();
    WebRequest web = GetWebRequest(request, uri);
    // Headers go on the request only when both name and value are given.
    web.headers.clear();
    spdlog::info("[{}] Requset:{}", web.method, web.url);
    spdlog::info("Header=========");
    std::string contentType;
    for (const auto& [name, value] : request.Headers) {
        if (name.empty() || value.empty()) continue;
        spdlog::info("{}:{}", name, LoggedHeaderValue(name, value));
        web.SetRequestHeader(name, value);
        if (name == "Content-Type") contentType = value;
    }
    const bool secret = request.KeepsContentOutOfLog();
    spdlog::info("Body=========");
    if (!secret) {
        for (const auto& [key, value] : request.Body.items()) spdlog::info("{}:{}", key, BodyValueText(value));
    }

    if (contentType.find("json") != std::string::npos && web.method != Quorlo::Common::GetStringValue(Method::GET)) {
        const std::string raw = request.Body.empty() ? std::string()
                                                   : request.Body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        if (!secret) spdlog::info("======RequestRaw:{}", raw);
        web.SetRawBody(raw, contentType);
    }

    HttpClient::Start(std::move(web), [task, secret](WebRequest& done) {
        PrintWebRequestLog(done, secret);
        if (done.Failed()) {
            if (task->OnFailure) task->OnFailure("NetworkException");
            return;
        }
        if (!secret) spdlog::info("===========>>Respond:{}", done.text);
        if (task->OnComplete) task->OnComplete(done);
    });
}

void NetworkHelper::PrintWebRequestLog(const WebRequest& request, bool withoutContent) {
    if (!IsDebugMode()) return;
    spdlog::warn("[{}] {}", request.method, request.url);
    const std::string text = withoutContent ? std::string("(not logged)") : request.text;
    if (request.responseCode == 200) {
        spdlog::info("Response Code : {}\n{}", request.responseCode, text);
    } else {
        spdlog::error("Response Code : {}\n{}", request.responseCode, text);
    }
    spdlog::info("{}", HeaderLines(request.responseHeaders));
}

void NetworkHelper::PrintHeadersLog(const std::vector<std::pair<std::string, std::string>>& headers) {
    if (!IsDebugMode()) return;
    spdlog::info("{}", HeaderLines(headers));
}

}  // namespace Quorlo::Network
