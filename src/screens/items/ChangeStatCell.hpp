#pragma once
// A before/after stat row (the equipment level-up result).

#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk {

class ChangeStatCell : public engine::Component {
public:
    engine::Handle<engine::Text> statNameText;
    engine::Handle<engine::Text> beforeValueText;
    engine::Handle<engine::Text> afterValueText;

    void Initialize(const std::string& statName, int beforeValue, int afterValue);
};

}  // namespace Zelk
