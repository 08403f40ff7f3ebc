#pragma once

#include <functional>
#include <memory>
#include <string>

#include "network/http/IRequest.hpp"
#include "network/http/WebRequest.hpp"

namespace Quorlo::Network {

// A queued request with what to do once it has finished.
class NetworkTask {
public:
    // Stores both and lets the request fill its headers.
    NetworkTask(std::shared_ptr<IRequest> request, std::function<void(WebRequest&)> onComplete,
                std::function<void(const std::string&)> onFailure = {})
        : request_(std::move(request)), OnComplete(std::move(onComplete)), OnFailure(std::move(onFailure)) {
        request_->SetHeaders();
    }

    const std::shared_ptr<IRequest>& Request() const { return request_; }

private:
    std::shared_ptr<IRequest> request_;

public:
    // Called with the finished request when it succeeded at the transport and HTTP level.
    std::function<void(WebRequest&)> OnComplete;
    // Called with "NetworkException" when it failed there; OnComplete is not called then.
    std::function<void(const std::string&)> OnFailure;
};

}  // namespace Quorlo::Network
