/*
 * Counts every start but logs just the first.
 */
#include "engine/platform/Attribution.hpp"

#include <spdlog/spdlog.h>

namespace engine {

void LocalAttribution::Start(const nlohmann::json& /*settings*/) {
    // The old count is compared: 0 goes on, 1 and up return.
    if (startCount_++ > 0) return;
    spdlog::info("Install attribution started (local, no network)");
}

}  // namespace engine
