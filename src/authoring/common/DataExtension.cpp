/*
 * Converts text to integers and rounds floats to a grid.
 */
#include "authoring/common/DataExtension.hpp"

#include "authoring/serialization/IntText.hpp"

namespace ZelkEditor::Common::Extensions {

int32_t DataExtension::ToInt(std::string_view text) { return Serialization::ParseInt32(text).value_or(0); }

float DataExtension::SnapTo(float a, float snap) {
    const float q = a / snap;
    const float i = std::trunc(q);
    const float f = q - i;
    const bool odd = std::fmod(i, 2.0f) != 0.0f;
    // An exact half goes to the even multiple: with snap 5, 12.5 has i = 2 and gives 10, while
    // 17.5 has i = 3 and gives 20.
    if (f == 0.5f) return (odd ? i + 1.0f : i) * snap;
    if (f == -0.5f) return (odd ? i - 1.0f : i) * snap;
    return (q >= 0.0f ? std::floor(q + 0.5f) : std::ceil(q - 0.5f)) * snap;
}

}  // namespace ZelkEditor::Common::Extensions
