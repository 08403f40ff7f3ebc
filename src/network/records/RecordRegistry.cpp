#include "network/RecordRegistry.hpp"
#include "network/records/RecordRegistryParts.hpp"

namespace Zelk::Network {

// Every answer record of the RPG and Zelk families, by the names the answer-code map uses.
void RegisterRpgAndZelkRecords() {
    Detail::RegisterRpgRecordsA();
    Detail::RegisterRpgRecordsB();
    Detail::RegisterZelkRecords();
}

}  // namespace Zelk::Network
