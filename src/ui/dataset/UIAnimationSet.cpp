/*
 * Reads the three animation lists from JSON. Load fetches the packaged document, FromJson picks
 * out each list by key, and ListOf turns every array element into one UIAnimationInfo. Bad input
 * is tolerated at each level: a missing list becomes empty, and an unusable field keeps the
 * struct's default.
 */
#include "ui/dataset/UIAnimationSet.hpp"

#include <spdlog/spdlog.h>

#include "engine/Resources.hpp"

namespace Zelk::Common::DataSet {

namespace {

// Accepts the enumerator's number or its exact name, so 1 and "FadeIn" are equal. A fraction such
// as 1.0 is not an integer in the JSON library and gives nullopt.
std::optional<UIAnimationInfo::UIAnimationType> TypeOf(const nlohmann::ordered_json& value) {
    using Type = UIAnimationInfo::UIAnimationType;
    if (value.is_number_integer()) {
        const int n = value.get<int>();
        // The bounds follow UIAnimationType; a new enumerator needs this range and the name list
        // below extended.
        if (n >= 0 && n <= 3) return static_cast<Type>(n);
        return std::nullopt;
    }
    if (!value.is_string()) return std::nullopt;
    const auto name = value.get<std::string>();
    if (name == "EntryFromRight") return Type::EntryFromRight;
    if (name == "FadeIn") return Type::FadeIn;
    if (name == "ScaleIn") return Type::ScaleIn;
    if (name == "DoNotAnimate") return Type::DoNotAnimate;
    return std::nullopt;
}

std::vector<UIAnimationInfo> ListOf(const nlohmann::ordered_json& json, const char* key) {
    std::vector<UIAnimationInfo> list;
    // The object test comes first, so a root of another kind yields empty lists.
    if (!json.is_object() || !json.contains(key) || !json[key].is_array()) return list;
    for (const auto& entry : json[key]) {
        // Starts from EntryFromRight, 0.35 and InCubic. An entry of { "animationType": 2 }
        // therefore becomes ScaleIn with 0.35 and InCubic.
        UIAnimationInfo info;
        if (entry.is_object()) {
            if (entry.contains("animationType")) {
                if (auto type = TypeOf(entry["animationType"])) {
                    info.animationType = *type;
                } else {
                    spdlog::warn("UIAnimationSet: unknown animation type in {}", key);
                }
            }
            if (entry.contains("executionTime") && entry["executionTime"].is_number()) {
                info.executionTime = entry["executionTime"].get<float>();
            }
            if (entry.contains("ease") && entry["ease"].is_string()) {
                if (auto ease = engine::EaseFromName(entry["ease"].get<std::string>())) {
                    info.ease = *ease;
                } else {
                    spdlog::warn("UIAnimationSet: unknown ease in {}", key);
                }
            }
        }
        // Added even when the element is not an object, so list positions match the JSON array.
        list.push_back(info);
    }
    return list;
}

}  // namespace

UIAnimationSet UIAnimationSet::FromJson(const nlohmann::ordered_json& json) {
    UIAnimationSet set;
    set.commonSet = ListOf(json, "commonSet");
    set.popupSet = ListOf(json, "popupSet");
    set.fullscreenSet = ListOf(json, "fullscreenSet");
    return set;
}

std::optional<UIAnimationSet> UIAnimationSet::Load() {
    auto json = engine::Resources::LoadJson(kPath);
    if (!json) return std::nullopt;
    return FromJson(*json);
}

}  // namespace Zelk::Common::DataSet
