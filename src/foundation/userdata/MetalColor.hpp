#pragma once
// The packaged reforge metal colours.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.hpp"

namespace Zelk::Common::Manager {

// A metal's colours, each RGBA with channels from 0 to 1.
struct MetalColor {
    int code = 0;
    engine::Color baseColor;
    engine::Color mainColor;
    engine::Color subColor1;
    engine::Color subColor2;
};

struct MetalColorList {
    std::vector<MetalColor> metalColors;

    // Reads {"metalColors": [{"code", "baseColor": {"r", "g", "b", "a"}, ...}, ...]}.
    static MetalColorList FromJson(const nlohmann::ordered_json& json);
};

}  // namespace Zelk::Common::Manager
