#include "foundation/util/Utility.hpp"

#include <chrono>
#include <ctime>

namespace Quorlo::Common::Util {

int64_t Utility::GetCurrentTimeMillisecond() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto day = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const auto wall = day + hours{local.tm_hour} + minutes{local.tm_min} + std::chrono::seconds{local.tm_sec};
    const auto subsecond = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return duration_cast<milliseconds>(wall.time_since_epoch()).count() + subsecond.count();
}

}  // namespace Quorlo::Common::Util
