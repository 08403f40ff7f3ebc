#pragma once
// The open and close animation lists of screens, packaged as "Data/DataSet/UIAnimationSet":
// { "commonSet": [ { "animationType": "FadeIn", "executionTime": 0.35, "ease": "InCubic" } ],
//   "popupSet": [...], "fullscreenSet": [...] }. The type may also be its number.

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Ease.hpp"

namespace Zelk::Common::DataSet {

struct UIAnimationInfo {
    enum class UIAnimationType : int { EntryFromRight = 0, FadeIn = 1, ScaleIn = 2, DoNotAnimate = 3 };

    UIAnimationType animationType = UIAnimationType::EntryFromRight;
    float executionTime = 0.35f;
    engine::Ease ease = engine::Ease::InCubic;
};

struct UIAnimationSet {
    static constexpr const char* kPath = "Data/DataSet/UIAnimationSet";

    std::vector<UIAnimationInfo> commonSet;
    std::vector<UIAnimationInfo> popupSet;
    std::vector<UIAnimationInfo> fullscreenSet;

    // Unknown entries keep their defaults (logged).
    static UIAnimationSet FromJson(const nlohmann::ordered_json& json);
    // The packaged set; nothing (logged) when it cannot be read.
    static std::optional<UIAnimationSet> Load();
};

}  // namespace Zelk::Common::DataSet
