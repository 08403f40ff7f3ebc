#pragma once
// The device's network reachability, read once per frame by the connection watch.
#include <memory>
#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class IReachability {
public:
    virtual ~IReachability() = default;
    virtual NetworkReachability Current() = 0;
};

// Local form: a fixed value when configured ("none", "carrier", "lan"); otherwise "auto", which
// reports the local network when any non-loopback interface is up and not reachable otherwise.
class LocalReachability final : public IReachability {
public:
    explicit LocalReachability(std::string_view mode = "auto");
    NetworkReachability Current() override;

    static NetworkReachability ProbeInterfaces();

private:
    bool fixed_ = false;
    NetworkReachability value_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
