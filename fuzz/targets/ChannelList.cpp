// The channel list's text as the web host sends it.

#include <string>

#include "FuzzTargets.hpp"
#include "network/http/Channel.hpp"

namespace zelk_fuzz {

int ChannelList(const uint8_t* data, std::size_t size) {
    SetUpOnce();
    try {
        (void)Zelk::Common::Data::Channel::ParseList(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
    }
    return 0;
}

}  // namespace zelk_fuzz
