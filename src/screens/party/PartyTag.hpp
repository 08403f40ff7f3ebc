#pragma once
// The numbered, coloured badge of a party slot, shown on name plates and party member cells.
//
//   tag.Initialize(member.partyIndex);   // 1 to 4

#include <array>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Screens::Party {

class PartyTag : public engine::Component {
public:
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Text> numberText;
    // Slot n's colour is entry n - 1.
    std::array<engine::Color, 4> backgroundColors{};

    // A slot outside 1 to 4 is logged and leaves the badge as it was.
    void Initialize(int partyIndex);

protected:
    void Awake() override;
};

}  // namespace Zelk::Screens::Party
