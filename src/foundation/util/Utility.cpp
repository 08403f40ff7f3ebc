/*
 * Scales colour channels to floats and reads the device clock as local wall time. The millisecond
 * count is taken from that local reading, so it jumps when the zone or daylight saving changes.
 */
#include "foundation/util/Utility.hpp"

#include <chrono>
#include <ctime>

namespace Quorlo::Common::Util {

engine::Color Utility::ConvertUnityColor(int r, int g, int b) {
    return ConvertUnityColor(r, g, b, 255);
}

engine::Color Utility::ConvertUnityColor(int r, int g, int b, int a) {
    // The float divisor keeps the fraction: 51 gives 0.2, where integer division would give 0.
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::chrono::local_time<std::chrono::milliseconds> Utility::LocalWallClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, so 124 and 4 mean May 2024.
    const auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const auto wall = day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
    // std::tm stops at whole seconds; the milliseconds come from the same clock reading.
    const auto subsecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return time_point_cast<milliseconds>(wall) + subsecond;
}

int64_t Utility::GetCurrentTimeMillisecond() {
    return LocalWallClock().time_since_epoch().count();
}

}  // namespace Quorlo::Common::Util
