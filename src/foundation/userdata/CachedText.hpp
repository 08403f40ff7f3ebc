#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Zelk::Common::Manager {

// A server text as the text cache keeps it: {"textId", "text"}.
struct CachedText {
    std::string textId;
    std::string text;

    nlohmann::ordered_json ToJson() const { return {{"textId", textId}, {"text", text}}; }
    static CachedText FromJson(const nlohmann::ordered_json& json) {
        return CachedText{json.at("textId").get<std::string>(), json.at("text").get<std::string>()};
    }

    friend bool operator==(const CachedText&, const CachedText&) = default;
};

}  // namespace Zelk::Common::Manager
