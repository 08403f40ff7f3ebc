#include "foundation/Const.hpp"

#include "engine/BuildSettings.hpp"

namespace Quorlo::Common {

std::string Const::ChannelStateWebURL() {
    if (std::string url = engine::BuildSettings::GetString(std::string(ChannelListUrlSetting)); !url.empty()) {
        return url;
    }
    std::string host = engine::BuildSettings::GetString(std::string(ChannelStateHostSetting));
    if (host.empty()) {
        return {};
    }
    // The channel list is fetched over plain HTTP; an address with a scheme is used as given.
    if (host.find("://") == std::string::npos) {
        host = "http://" + host;
    }
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host + std::string(ChannelStatePath);
}

}  // namespace Quorlo::Common
