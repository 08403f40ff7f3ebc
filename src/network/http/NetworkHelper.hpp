#pragma once
// Builds, logs and sends the queue's requests.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "network/http/IRequest.hpp"
#include "network/http/NetworkTask.hpp"
#include "network/http/WebRequest.hpp"

namespace Quorlo::Network {

struct NetworkHelper {
    // Debug logs are written only in debug builds.
    static bool IsDebugMode();

    // Sends the task's request to `hostUrl` followed by its end point.
    static void RequestAsync(const std::string& hostUrl, const std::shared_ptr<NetworkTask>& task);
    // Builds, logs and sends the request; the outcome reaches the task's callbacks on the
    // main thread.
    static void SendRequestAsync(const std::shared_ptr<NetworkTask>& task, const std::string& uri);
    // The exchange for `request` at `uri`, by method; an unknown method throws.
    static WebRequest GetWebRequest(const IRequest& request, const std::string& uri);

    // `withoutContent`: the answer's text is left out (an exchange that carries credentials).
    static void PrintWebRequestLog(const WebRequest& request, bool withoutContent = false);
    static void PrintHeadersLog(const std::vector<std::pair<std::string, std::string>>& headers);

    // A header's value as the logs may show it: credentials are never written.
    static std::string LoggedHeaderValue(const std::string& name, const std::string& value);
};

}  // namespace Quorlo::Network
