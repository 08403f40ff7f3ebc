#pragma once
// A small HTTP request queue: requests leave one per Update, in the order queued.

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/Task.hpp"
#include "foundation/Singleton.hpp"
#include "network/http/IRequest.hpp"
#include "network/http/NetworkHelper.hpp"
#include "network/http/NetworkTask.hpp"

namespace Quorlo::Network {

class NetworkManager : public Quorlo::Common::Singleton<NetworkManager> {
public:
    // The default base address of the web service (a build setting).
    static std::string HostUrl();

    // Queues the request; `callback` receives the finished request. A header whose value
    // is empty refuses the request with std::invalid_argument, and nothing is queued.
    void EnqueueTask(std::shared_ptr<IRequest> request, std::function<void(WebRequest&)> callback);

    // As above; status 200 reads the response as JSON of T for `callback`, any other
    // outcome goes to `errorHandler` (when given).
    template <class T>
    void EnqueueTask(std::shared_ptr<IRequest> request, std::function<void(T)> callback,
                     std::function<void(const std::runtime_error&)> errorHandler = {}) {
        auto onFailure = [errorHandler](const std::string& message) {
            if (errorHandler) errorHandler(std::runtime_error(message));
        };
        auto onComplete = [callback, errorHandler](WebRequest& done) {
            if (done.responseCode == 200) {
                callback(nlohmann::json::parse(done.text).get<T>());
            } else if (errorHandler) {
                errorHandler(std::runtime_error(done.error));
            }
        };
        Queue(std::make_shared<NetworkTask>(std::move(request), std::move(onComplete), std::move(onFailure)), true);
    }

    // Queues the request without the header check; the task gives the response read as
    // JSON of T for status 200 and fails otherwise.
    template <class T>
    engine::Task<T> SendAsync(std::shared_ptr<IRequest> request) {
        auto source = std::make_shared<engine::CompletionSource<T>>();
        auto onComplete = [source](WebRequest& done) {
            spdlog::info("status: {}", done.responseCode);
            if (done.responseCode != 200) {
                source->SetException(std::make_exception_ptr(std::runtime_error(done.error)));
                return;
            }
            try {
                source->SetResult(nlohmann::json::parse(done.text).get<T>());
            } catch (...) {
                source->SetException(std::current_exception());
            }
        };
        auto onFailure = [source](const std::string& message) {
            source->SetException(std::make_exception_ptr(std::runtime_error(message)));
        };
        Queue(std::make_shared<NetworkTask>(std::move(request), std::move(onComplete), std::move(onFailure)), false);
        auto task = source->GetTask();
        T result = co_await task;
        co_return result;
    }

    // Starts the next queued request, if any; to be called every frame by its host.
    void Update();
    void SendAsyncProcedurally(const std::shared_ptr<NetworkTask>& task);

    // True while a request is being started or the queue is not empty.
    bool InProgress() const { return inProgress_; }
    std::size_t QueuedCount() const { return tasks.size(); }

    std::deque<std::shared_ptr<NetworkTask>> tasks;
    int networkCount = 0;

private:
    friend class Quorlo::Common::Singleton<NetworkManager>;
    NetworkManager() = default;

    void Queue(std::shared_ptr<NetworkTask> task, bool checkHeaders);
    void SendAsync();

    bool inProgress_ = false;
};

}  // namespace Quorlo::Network
