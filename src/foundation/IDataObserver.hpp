#pragma once
// Observer of server messages of one record type.
//
//   class QuestPanel : public engine::Component, public IDataObserver<QuestData> {
//       void Start() override {
//           DataNotificationManager<QuestData>::GetInstance()->AddObserver(RPGResponseCode::X, this);
//       }
//       void OnMessageReceived(int code, std::shared_ptr<QuestData> data) override { ... }
//   };
//
// A class that observes several record types derives from IDataObserver once per type.
// Every registration an observer still holds is removed when the observer is destroyed,
// so a destroyed component is never called; an explicit RemoveObserver is still the
// normal way to leave.

#include <memory>
#include <vector>

namespace Quorlo::Common {

template <class T>
class DataNotificationManager;

template <class T>
class IDataObserver {
public:
    // `data` is the shared record, or nullptr when the message carried no record of type T.
    virtual void OnMessageReceived(int code, std::shared_ptr<T> data) = 0;

protected:
    IDataObserver() : alive_(std::make_shared<bool>(true)) {}
    // A copy is a new observer: it holds none of the original's registrations.
    IDataObserver(const IDataObserver&) : IDataObserver() {}
    IDataObserver& operator=(const IDataObserver&) { return *this; }
    virtual ~IDataObserver();

private:
    friend class DataNotificationManager<T>;

    std::shared_ptr<bool> alive_;    // false once destroyed; read by dispatches in flight
    std::vector<int> registeredCodes_;
};

}  // namespace Quorlo::Common

#include "foundation/DataNotificationManager.hpp"
