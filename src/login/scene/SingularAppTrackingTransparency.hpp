#pragma once
// Starts the install-attribution service with the build's settings when it starts.
#include "engine/Component.hpp"

namespace Zelk {

class SingularAppTrackingTransparency : public engine::Component {
protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
