#pragma once
// The hub that hands server messages of one record type to their observers.
//
//   auto* hub = DataNotificationManager<ItemData>::GetInstance();   // any thread
//   hub->AddObserver(RPGResponseCode::RESPONSE_CODE_X, this);        // main thread
//   hub->Notify(code, record);                                       // main thread
//
// One hub per record type T, each a plain-object singleton. Codes of every answer family
// share one key space: an enumeration value is registered under its integer value.
// Notify takes the record as a T (through a shared pointer of any record type); a record
// of another type reaches the observers as nullptr. Every observer gets the same shared
// record. Only GetInstance may be called off the main thread.

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "foundation/DataHandler.hpp"
#include "foundation/IDataObserver.hpp"
#include "foundation/Singleton.hpp"

namespace Quorlo::Common {

// The record `from` taken as a To, or nullptr when it is not one.
template <class To, class From>
std::shared_ptr<To> AsRecord(const std::shared_ptr<From>& from) {
    if constexpr (std::is_same_v<std::remove_cv_t<To>, std::remove_cv_t<From>> ||
                  std::is_base_of_v<To, From>) {
        return from;
    } else if constexpr (std::is_polymorphic_v<To> && std::is_polymorphic_v<From>) {
        return std::dynamic_pointer_cast<To>(from);
    } else {
        return nullptr;
    }
}

template <class T>
class DataNotificationManager : public Singleton<DataNotificationManager<T>> {
public:
    // The hub of T, created on first use; nullptr only once the application is quitting.
    static DataNotificationManager* GetInstance() {
        return Singleton<DataNotificationManager<T>>::Instance();
    }

    void AddObserver(int key, IDataObserver<T>* observer) {
        if (observer == nullptr) {
            return;
        }
        DataHandler<T>& handler = eventObserverMap_[key];
        const int before = handler.EventCount();
        handler.Add(DataEvent<T>{observer, observer->alive_});
        if (handler.EventCount() != before) {
            observer->registeredCodes_.push_back(key);
        }
    }

    template <class E>
        requires std::is_enum_v<E>
    void AddObserver(E key, IDataObserver<T>* observer) {
        AddObserver(static_cast<int>(key), observer);
    }

    void RemoveObserver(int key, IDataObserver<T>* observer) {
        auto found = eventObserverMap_.find(key);
        if (found == eventObserverMap_.end() || observer == nullptr) {
            return;
        }
        DataHandler<T>& handler = found->second;
        const int before = handler.EventCount();
        handler.Remove(DataEvent<T>{observer, nullptr});
        if (handler.EventCount() != before) {
            std::vector<int>& codes = observer->registeredCodes_;
            for (auto it = codes.begin(); it != codes.end(); ++it) {
                if (*it == key) {
                    codes.erase(it);
                    break;
                }
            }
        }
        if (handler.EventCount() <= 0) {
            eventObserverMap_.erase(found);
        }
    }

    template <class E>
        requires std::is_enum_v<E>
    void RemoveObserver(E key, IDataObserver<T>* observer) {
        RemoveObserver(static_cast<int>(key), observer);
    }

    // Calls the observers of `code` with the record taken as a T; nothing when the code
    // has no observers. Catches nothing.
    template <class U>
    void Notify(int code, const std::shared_ptr<U>& data) {
        NotifyRecord(code, AsRecord<T>(data));
    }

    void Notify(int code, std::nullptr_t) { NotifyRecord(code, nullptr); }

    // Whether the code has at least one observer.
    bool HasObservers(int key) const { return eventObserverMap_.count(key) != 0; }

    // How many observers the code has.
    int ObserverCount(int key) const {
        auto found = eventObserverMap_.find(key);
        return found == eventObserverMap_.end() ? 0 : found->second.EventCount();
    }

private:
    friend class Singleton<DataNotificationManager<T>>;

    DataNotificationManager() = default;

    void NotifyRecord(int code, const std::shared_ptr<T>& record) {
        auto found = eventObserverMap_.find(code);
        if (found == eventObserverMap_.end()) {
            return;
        }
        found->second.Execute(code, record);
    }

    std::unordered_map<int, DataHandler<T>> eventObserverMap_;
};

template <class T>
IDataObserver<T>::~IDataObserver() {
    *alive_ = false;
    if (registeredCodes_.empty()) {
        return;
    }
    DataNotificationManager<T>* hub = DataNotificationManager<T>::GetInstance();
    if (hub == nullptr) {
        return;
    }
    const std::vector<int> codes = registeredCodes_;
    for (int code : codes) {
        hub->RemoveObserver(code, this);
    }
}

}  // namespace Quorlo::Common
