/*
 * Holds one entry per short type name behind a mutex, and registers the built-in records the first
 * time the registry is asked for through Instance.
 */
#include "network/RecordRegistry.hpp"

namespace Zelk::Network {

std::string_view ShortTypeName(std::string_view fullTypeName) {
    const auto dot = fullTypeName.rfind('.');
    return dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1);
}

RecordRegistry& RecordRegistry::Raw() {
    // Never destroyed: the receive thread may still look entries up at exit.
    static RecordRegistry* instance = new RecordRegistry();
    return *instance;
}

RecordRegistry& RecordRegistry::Instance() {
    static std::once_flag builtIns;
    // Registrations in here must go through Raw, as RegisterRecord does: calling Instance again
    // inside this call_once would deadlock.
    std::call_once(builtIns, [] {
        RegisterCommonRecords();
        RegisterRpgAndZelkRecords();
    });
    return Raw();
}

const RecordEntry* RecordRegistry::Add(const RecordEntry& entry) {
    std::lock_guard lock(mutex_);
    // The entry sits behind a unique_ptr and is not replaced, so returned pointers stay usable
    // after the lock is released.
    auto [it, added] = entries_.try_emplace(std::string(entry.typeName), std::make_unique<RecordEntry>(entry));
    (void)added;
    return it->second.get();
}

const RecordEntry* RecordRegistry::Find(std::string_view typeName) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(typeName);
    return it == entries_.end() ? nullptr : it->second.get();
}

}  // namespace Zelk::Network
