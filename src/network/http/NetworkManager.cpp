#include "network/http/NetworkManager.hpp"

#include "engine/BuildSettings.hpp"

namespace Quorlo::Network {

std::string NetworkManager::HostUrl() { return engine::BuildSettings::GetString("networkManagerHostUrl", ""); }

void NetworkManager::EnqueueTask(std::shared_ptr<IRequest> request, std::function<void(WebRequest&)> callback) {
    Queue(std::make_shared<NetworkTask>(std::move(request), std::move(callback)), true);
}

void NetworkManager::Queue(std::shared_ptr<NetworkTask> task, bool checkHeaders) {
    if (checkHeaders) {
        const auto& headers = task->Request()->Headers;
        if (NetworkHelper::IsDebugMode()) {
            std::vector<std::pair<std::string, std::string>> filled;
            for (const auto& header : headers) {
                if (!header.second.empty()) filled.push_back(header);
            }
            NetworkHelper::PrintHeadersLog(filled);
        }
        for (const auto& [name, value] : headers) {
            if (value.empty()) throw std::invalid_argument("the request header \"" + name + "\" has no value");
        }
    }
    tasks.push_back(std::move(task));
    inProgress_ = true;
}

void NetworkManager::Update() {
    if (!tasks.empty()) SendAsync();
}

void NetworkManager::SendAsync() {
    std::shared_ptr<NetworkTask> task = std::move(tasks.front());
    tasks.pop_front();
    SendAsyncProcedurally(task);
}

void NetworkManager::SendAsyncProcedurally(const std::shared_ptr<NetworkTask>& task) {
    inProgress_ = true;
    ++networkCount;
    const std::string host = task->Request()->Host().value_or(HostUrl());
    try {
        NetworkHelper::RequestAsync(host, task);
    } catch (...) {
        --networkCount;
        if (networkCount <= 0 && tasks.empty()) inProgress_ = false;
        throw;
    }
    --networkCount;
    if (networkCount <= 0 && tasks.empty()) inProgress_ = false;
}

}  // namespace Quorlo::Network
