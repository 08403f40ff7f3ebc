#pragma once
// One entry of the game server's channel list.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.hpp"

namespace Zelk::Common::Data {

struct Channel {
    int32_t channel_id = 0;
    std::string host;
    int32_t user_count = 0;

    // Fetches the list anew from the build's channel-list address. Gives no list (not an
    // empty one) after a failed request, logging "ChannelList Load Fail"; a response that
    // is not a JSON array of channels fails the task with the reader's error.
    static engine::Task<std::shared_ptr<std::vector<Channel>>> GetChannels();

    // The same from a given address.
    static engine::Task<std::shared_ptr<std::vector<Channel>>> GetChannels(std::string url);

    // Reads the list from the response text; throws when it is not an array of channels.
    static std::vector<Channel> ParseList(const std::string& text);

    friend bool operator==(const Channel&, const Channel&) = default;
};

void from_json(const nlohmann::json& json, Channel& channel);

}  // namespace Zelk::Common::Data
