#pragma once
// A small packaged set of UI colours ("Data/DataSet/UICommonDataSet"): each an array of
// red, green, blue and alpha floats.

#include <optional>

#include "engine/Math.hpp"

namespace Zelk::Common::DataSet {

struct UICommonDataSet {
    static constexpr const char* kPath = "Data/DataSet/UICommonDataSet";

    engine::Color damageColor{};
    engine::Color healColor{};
    engine::Color teamHPColor{};
    engine::Color enemyHPColor{};

    // Nothing (logged) when the set cannot be read.
    static std::optional<UICommonDataSet> Load();
};

}  // namespace Zelk::Common::DataSet
