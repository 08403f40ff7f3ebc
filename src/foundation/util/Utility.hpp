#pragma once
// Small helpers: colours from 0..255 channels, and the device clock in milliseconds.

#include <chrono>
#include <cstdint>

#include "engine/Math.hpp"

namespace Quorlo::Common::Util {

struct Utility {
    // Channels 0..255 to a colour of 0..1 floats; alpha 255 when not given.
    static engine::Color ConvertUnityColor(int r, int g, int b);
    static engine::Color ConvertUnityColor(int r, int g, int b, int a);

    // The device clock's local date and time counted from 1970-01-01 00:00 as if it were
    // UTC (so it is off from Unix time by the local offset), in whole milliseconds.
    static int64_t GetCurrentTimeMillisecond();

    // The device clock's local date and time.
    static std::chrono::local_time<std::chrono::milliseconds> LocalWallClock();
};

}  // namespace Quorlo::Common::Util
