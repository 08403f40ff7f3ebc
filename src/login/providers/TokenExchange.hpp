#pragma once
// The OAuth exchanges of the Google and Apple providers: HTTP POSTs with form bodies through
// the HTTP request queue's client, whose bodies and answers never reach the log.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Task.hpp"

namespace Zelk::Login {

struct TokenExchangeOutcome {
    // False for a network error or an HTTP error status (400 and above).
    bool ok = false;
    std::string text;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Sends at once (not queued behind other requests); completes on the main thread.
engine::Task<TokenExchangeOutcome> PostTokenForm(std::string host, std::string path, FormFields fields);

// The answer as a JSON object; nothing (and an error line without the content) when it is not one.
std::optional<nlohmann::json> ReadTokenAnswer(const std::string& text, const char* what);
// A text field by exact name; empty when missing or not text.
std::string TextField(const nlohmann::json& answer, const char* name);

}  // namespace Zelk::Login
