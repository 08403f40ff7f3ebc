#pragma once
// The install-attribution service, started once with the build's settings.
#include <nlohmann/json.hpp>

namespace engine {

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Start(const nlohmann::json& settings) = 0;
};

// Local form: remembers that it started and talks to nobody; later starts do nothing.
class LocalAttribution final : public IAttribution {
public:
    void Start(const nlohmann::json& settings) override;
    int StartCount() const { return startCount_; }

private:
    int startCount_ = 0;
};

}  // namespace engine
