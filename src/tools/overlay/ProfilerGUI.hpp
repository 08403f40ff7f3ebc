#pragma once
// The frame-rate and memory overlay's numbers: a smoothed unscaled frame time, the highest and
// lowest frame rate since the last reset, and the label text, numbers rounded as .NET does.

#include <string>

#include "engine/Component.hpp"

class ProfilerGUI : public engine::Component {
public:
    float _deltaTime = 0;
    float _lowest = 100;
    float _highest = 0;

    // Follows the unscaled frame time by a tenth of the difference.
    void Update() override;
    void Smooth(double unscaledDeltaTime);
    // What the periodic reset does.
    void ResetExtremes();
    // The label of one overlay pass: updates the extremes with this frame rate.
    std::string OverlayText(long long allocatedBytes);
};
