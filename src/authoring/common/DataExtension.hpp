#pragma once
// Small helpers of the authoring tool.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace ZelkEditor::Common::Extensions {

class DataExtension {
public:
    // Sets every element to value; returns the same sequence.
    template <class T>
    static std::span<T> InitializeWith(std::span<T> items, const T& value) {
        for (auto& item : items) item = value;
        return items;
    }
    template <class T>
    static std::vector<T>& InitializeWith(std::vector<T>& list, const T& value) {
        for (auto& item : list) item = value;
        return list;
    }

    // A new list holding, in order, each element when it is a T and an empty entry otherwise.
    template <class T, class H>
    static std::vector<std::shared_ptr<T>> ChagneType(const std::vector<std::shared_ptr<H>>& list) {
        std::vector<std::shared_ptr<T>> result;
        return Add<T, H>(list, result);
    }
    // Appends each element of list to sumList the same way; returns sumList.
    template <class T, class H>
    static std::vector<std::shared_ptr<T>>& Add(const std::vector<std::shared_ptr<H>>& list,
                                                std::vector<std::shared_ptr<T>>& sumList) {
        for (const auto& item : list) sumList.push_back(std::dynamic_pointer_cast<T>(item));
        return sumList;
    }

    // True when every bit set in checkValue is also set in baseValue.
    static bool CheckBit(int32_t baseValue, int32_t checkValue) { return (checkValue & ~baseValue) == 0; }

    // The decimal integer of the text, 0 when it does not parse.
    static int32_t ToInt(std::string_view text);

    // a rounded to a multiple of snap, halves to the even multiple.
    static float SnapTo(float a, float snap);

    // seconds * 1000000 in 32-bit arithmetic (wrapping above 2147 seconds).
    static int32_t ToMicroSeconds(int32_t seconds) {
        return static_cast<int32_t>(static_cast<uint32_t>(seconds) * 1000000u);
    }

    // (x, y) of a 3D vector.
    static engine::Vector2 ToVector2(const engine::Vector3& v) { return {v.x, v.y}; }

    // The direction of (x, y) in radians, for a 2D or 3D vector of floats or integers (z ignored).
    template <class V>
    static float GetGradient(const V& v) {
        return static_cast<float>(std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)));
    }
};

}  // namespace ZelkEditor::Common::Extensions
