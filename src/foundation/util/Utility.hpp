#pragma once
// Small helpers: colours from 0..255 channels, and the device clock in milliseconds.

#include <cstdint>

namespace Quorlo::Common::Util {

struct Utility {
    // The device clock's local date and time counted from 1970-01-01 00:00 as if it were
    // UTC (so it is off from Unix time by the local offset), in whole milliseconds.
    static int64_t GetCurrentTimeMillisecond();
};

}  // namespace Quorlo::Common::Util
