/*
 * Update feeds each unscaled frame time into a running average, and OverlayText inverts that
 * average into a frame rate. The extremes therefore follow the smoothed rate at the moments a
 * label is built, not single frames.
 */
#include "tools/overlay/ProfilerGUI.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Time.hpp"
#include "tools/DotNetFormat.hpp"

void ProfilerGUI::Update() { Smooth(engine::Time::UnscaledDeltaTime()); }

void ProfilerGUI::Smooth(double unscaledDeltaTime) {
    // From 0.02 s, a 0.03 s frame moves the average to 0.021.
    _deltaTime += (static_cast<float>(unscaledDeltaTime) - _deltaTime) * 0.1f;
}

void ProfilerGUI::ResetExtremes() {
    _lowest = 100;
    _highest = 0;
}

std::string ProfilerGUI::OverlayText(long long allocatedBytes) {
    const float fps = 1.0f / _deltaTime;
    _highest = std::max(_highest, fps);
    _lowest = std::min(_lowest, fps);
    using Zelk::Tools::FormatFixedAwayFromZero;
    // Megabytes are cut, not rounded: 1572864 bytes show as 1.
    return fmt::format("FPS {0} fps ({1} ms) ({2} / {3})\nMemory {4} MB", FormatFixedAwayFromZero(fps, 0),
                       FormatFixedAwayFromZero(static_cast<double>(_deltaTime) * 1000.0, 1),
                       FormatFixedAwayFromZero(_highest, 0), FormatFixedAwayFromZero(_lowest, 0),
                       allocatedBytes / 1048576LL);
}
