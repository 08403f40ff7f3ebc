#include "network/http/NetworkSample.hpp"

#include <spdlog/spdlog.h>

#include "network/http/NetworkManager.hpp"

namespace Quorlo::Network::Sample {

void NetworkSample::Awake() {
    if (auto* manager = NetworkManager::Instance()) {
        manager->EnqueueTask(std::make_shared<IRequest>(),
                             [](WebRequest& request) { spdlog::info("{} Done", request.method); });
    }
}

void NetworkSample::Update() {
    if (auto* manager = NetworkManager::Instance()) manager->Update();
}

}  // namespace Quorlo::Network::Sample
