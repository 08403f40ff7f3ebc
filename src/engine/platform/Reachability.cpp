#include "engine/platform/Reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>

namespace engine {

LocalReachability::LocalReachability(std::string_view mode) {
    if (mode == "none") {
        fixed_ = true;
        value_ = NetworkReachability::NotReachable;
    } else if (mode == "carrier") {
        fixed_ = true;
        value_ = NetworkReachability::ReachableViaCarrierDataNetwork;
    } else if (mode == "lan") {
        fixed_ = true;
        value_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    }
}

NetworkReachability LocalReachability::Current() { return fixed_ ? value_ : ProbeInterfaces(); }

NetworkReachability LocalReachability::ProbeInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr) continue;
        unsigned flags = entry->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace engine
