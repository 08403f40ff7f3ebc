#pragma once
// One push code of one record type handed to a function: a small observer a component owns, so
// a component that turns many pushes into actions need not derive from IDataObserver once per
// record type. Registered when made, removed when destroyed.
//
//   pushes.push_back(MakePushObserver<GameOverData>(300905, [this](auto record) { ... }));

#include <functional>
#include <memory>

#include "foundation/DataNotificationManager.hpp"

namespace Zelk::Scene::Play::Controller {

class PushObserverBase {
public:
    virtual ~PushObserverBase() = default;
};

template <class T>
class PushObserver final : public PushObserverBase, public Quorlo::Common::IDataObserver<T> {
public:
    using Handler = std::function<void(std::shared_ptr<T>)>;

    PushObserver(int code, Handler handler) : code_(code), handler_(std::move(handler)) {
        if (auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance()) hub->AddObserver(code_, this);
    }
    ~PushObserver() override {
        if (auto* hub = Quorlo::Common::DataNotificationManager<T>::GetInstance()) hub->RemoveObserver(code_, this);
    }
    PushObserver(const PushObserver&) = delete;
    PushObserver& operator=(const PushObserver&) = delete;

    void OnMessageReceived(int code, std::shared_ptr<T> data) override {
        if (code == code_ && handler_) handler_(std::move(data));
    }

private:
    int code_;
    Handler handler_;
};

template <class T, class Code>
std::unique_ptr<PushObserverBase> MakePushObserver(Code code, typename PushObserver<T>::Handler handler) {
    return std::make_unique<PushObserver<T>>(static_cast<int>(code), std::move(handler));
}

}  // namespace Zelk::Scene::Play::Controller
