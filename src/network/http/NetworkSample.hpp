#pragma once
// Samples of the request queue: a component that queues one request when it is created
// and pumps the queue every frame, and a request description that nothing creates.

#include <optional>
#include <string>

#include "engine/Component.hpp"
#include "network/http/IRequest.hpp"

namespace Quorlo::Network::Sample {

class NetworkSample : public engine::Component {
protected:
    // Queues a GET of the default host whose completion logs "<method> Done".
    void Awake() override;
    void Update() override;
};

}  // namespace Quorlo::Network::Sample

namespace Quorlo::Network {

class GetSkillInfos : public IRequest {
public:
    Quorlo::Network::Method Method() const override { return Method::GET; }
    std::optional<std::string> EndPoint() const override { return "/christmas_jobskill.php"; }
};

}  // namespace Quorlo::Network
