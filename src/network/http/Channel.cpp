/*
 * Fetches the channel list over HTTP and turns its JSON text into Channel values. GetChannels
 * awaits the request and hands the response text to ParseList, whose conversion to a vector calls
 * from_json for each element.
 */
#include "network/http/Channel.hpp"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "foundation/Const.hpp"
#include "foundation/util/JsonNumber.hpp"
#include "network/http/HttpClient.hpp"
#include "network/http/Method.hpp"

namespace Zelk::Common::Data {

// Found by nlohmann::json through argument-dependent lookup, so it must stay in Channel's
// namespace. Missing or null keys leave the field alone: {"channel_id": 3} gives an empty host and
// a user_count of 0.
void from_json(const nlohmann::json& json, Channel& channel) {
    if (!json.is_object()) throw std::invalid_argument(std::string("a channel must be an object, got ") + json.type_name());
    if (const auto it = json.find("channel_id"); it != json.end() && !it->is_null()) {
        channel.channel_id = Quorlo::Common::JsonInteger<int32_t>(*it);
    }
    if (const auto it = json.find("host"); it != json.end() && !it->is_null()) channel.host = it->get<std::string>();
    if (const auto it = json.find("user_count"); it != json.end() && !it->is_null()) {
        channel.user_count = Quorlo::Common::JsonInteger<int32_t>(*it);
    }
}

std::vector<Channel> Channel::ParseList(const std::string& text) {
    const auto document = nlohmann::json::parse(text);
    if (!document.is_array()) {
        throw std::invalid_argument(std::string("the channel list must be a JSON array, got ") + document.type_name());
    }
    // One element that is not an object throws and so rejects the whole list.
    return document.get<std::vector<Channel>>();
}

engine::Task<std::shared_ptr<std::vector<Channel>>> Channel::GetChannels() {
    return GetChannels(Quorlo::Common::Const::ChannelStateWebURL());
}

engine::Task<std::shared_ptr<std::vector<Channel>>> Channel::GetChannels(std::string url) {
    // The address is taken by value, so the coroutine owns it however long the caller's string
    // lives.
    Quorlo::Network::WebRequest request;
    request.method = std::string(Quorlo::Common::GetStringValue(Quorlo::Network::Method::GET));
    request.url = std::move(url);
    const Quorlo::Network::WebRequest done = co_await Quorlo::Network::HttpClient::SendAsync(std::move(request));
    // Stays null after a failure, which callers can tell from a list with no channels.
    std::shared_ptr<std::vector<Channel>> list;
    if (done.Failed()) {
        spdlog::error("ChannelList Load Fail");
    } else {
        list = std::make_shared<std::vector<Channel>>(ParseList(done.text));
    }
    co_return list;
}

}  // namespace Zelk::Common::Data
