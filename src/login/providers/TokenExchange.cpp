/*
 * Sends a form POST and hands back its result as an awaitable value, then helps callers read the
 * reply. PostTokenForm wraps the fields in a request object, gives it to the network manager and
 * waits on a completion source that the task's two callbacks fill. ReadTokenAnswer and TextField
 * then turn the reply text into JSON and single strings, reporting bad input through empty
 * results.
 */
#include "login/providers/TokenExchange.hpp"

#include <spdlog/spdlog.h>

#include <memory>

#include "network/http/IRequest.hpp"
#include "network/http/NetworkManager.hpp"
#include "network/http/NetworkTask.hpp"

namespace Zelk::Login {
namespace {

class TokenFormRequest final : public Quorlo::Network::IRequest {
public:
    TokenFormRequest(std::string host, std::string path, FormFields fields)
        : host_(std::move(host)), path_(std::move(path)), fields_(std::move(fields)) {}

    std::optional<std::string> Host() const override { return host_; }
    Quorlo::Network::Method Method() const override { return Quorlo::Network::Method::POST; }
    std::optional<std::string> EndPoint() const override { return path_; }
    Quorlo::Network::WWWForm ToWWWForm() const override {
        Quorlo::Network::WWWForm form;
        for (const auto& [name, value] : fields_) form.AddField(name, value);
        return form;
    }
    bool KeepsContentOutOfLog() const override { return true; }

private:
    std::string host_;
    std::string path_;
    FormFields fields_;
};

}  // namespace

engine::Task<TokenExchangeOutcome> PostTokenForm(std::string host, std::string path, FormFields fields) {
    // Both callbacks below capture this source by value, and whichever runs resumes the co_await.
    // A failed call is an ordinary outcome with ok false and empty text, so callers test ok before
    // reading text.
    engine::CompletionSource<TokenExchangeOutcome> done;
    auto request = std::make_shared<TokenFormRequest>(std::move(host), std::move(path), std::move(fields));
    auto task = std::make_shared<Quorlo::Network::NetworkTask>(
        request,
        [done](Quorlo::Network::WebRequest& answer) mutable { done.TrySetResult({true, answer.text}); },
        [done](const std::string&) mutable { done.TrySetResult({false, {}}); });
    Quorlo::Network::NetworkManager::Instance()->SendAsyncProcedurally(task);
    auto answer = co_await done.GetTask();
    co_return answer;
}

std::optional<nlohmann::json> ReadTokenAnswer(const std::string& text, const char* what) {
    // The third argument turns parse exceptions off, so malformed text gives a discarded value
    // that the next test catches. Valid JSON that is an array or a bare number is refused there
    // too.
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        spdlog::error("the {} answer is not a JSON object", what);
        return std::nullopt;
    }
    return answer;
}

std::string TextField(const nlohmann::json& answer, const char* name) {
    const auto found = answer.find(name);
    return found != answer.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace Zelk::Login
