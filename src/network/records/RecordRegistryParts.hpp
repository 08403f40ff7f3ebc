#pragma once

// The record registrations, split over several files so that no one file is heavy to compile.

namespace Zelk::Network::Detail {

void RegisterRpgRecordsA();
void RegisterRpgRecordsB();
void RegisterZelkRecords();

}  // namespace Zelk::Network::Detail
