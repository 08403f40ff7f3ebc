#pragma once
// The packaged reforge metal colours.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Zelk::Common::Manager {

// An RGBA colour with channels from 0 to 1.
struct RgbaColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
};

struct MetalColor {
    int code = 0;
    RgbaColor baseColor;
    RgbaColor mainColor;
    RgbaColor subColor1;
    RgbaColor subColor2;
};

struct MetalColorList {
    std::vector<MetalColor> metalColors;

    // Reads {"metalColors": [{"code", "baseColor": {"r", "g", "b", "a"}, ...}, ...]}.
    static MetalColorList FromJson(const nlohmann::json& json);
};

}  // namespace Zelk::Common::Manager
