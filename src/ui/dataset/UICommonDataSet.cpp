/*
 * Loads the four UI colours from the packaged JSON, replacing each missing or wrongly sized one
 * with opaque white.
 */
#include "ui/dataset/UICommonDataSet.hpp"

#include "engine/Resources.hpp"
#include "engine/ui/UiMath.hpp"

namespace Zelk::Common::DataSet {

namespace {
// Needs exactly four elements, alpha last. They must be numeric, because get<float> throws on a
// string.
engine::Color ColorOf(const nlohmann::ordered_json& json, const char* key) {
    if (!json.contains(key) || !json[key].is_array() || json[key].size() != 4) return engine::ui::MakeColor(1, 1, 1, 1);
    const auto& c = json[key];
    return engine::ui::MakeColor(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>());
}
}  // namespace

std::optional<UICommonDataSet> UICommonDataSet::Load() {
    auto json = engine::Resources::LoadJson(kPath);
    // Without the object test, an array root would produce a set of four white colours instead of
    // nullopt.
    if (!json || !json->is_object()) return std::nullopt;
    UICommonDataSet set;
    set.damageColor = ColorOf(*json, "damageColor");
    set.healColor = ColorOf(*json, "healColor");
    set.teamHPColor = ColorOf(*json, "teamHPColor");
    set.enemyHPColor = ColorOf(*json, "enemyHPColor");
    return set;
}

}  // namespace Zelk::Common::DataSet
