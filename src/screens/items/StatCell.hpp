#pragma once
// One stat row: the stat's name and value, an optional background band, and in templates that
// carry one a long-press button that asks the server to raise the stat by a stat point. Every
// row follows the session's base-stat pushes for its own stat for as long as it exists.

#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Text.hpp"
#include "network/records/zelk/UpdateStatData.hpp"
#include "network/records/zelk/ZelkEnums.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

using Zelk::Network::Data::ZelkUserStat;

// The enumerator's name of a stat ("MAX_HP"); a code outside the enumeration gives its number.
std::string StatName(ZelkUserStat stat);

class StatCell : public engine::Component {
public:
    engine::Handle<engine::GameObject> bgObj;
    engine::Handle<engine::Text> statName;
    engine::Handle<engine::Text> statValue;
    engine::Handle<ExtendedButton> extendedButton;
    ZelkUserStat userStat = ZelkUserStat::UNIT;

    // The band shows exactly when `isEven` is false.
    void Initialize(ZelkUserStat stat, int value, bool isEven);
    void Initialize(ZelkUserStat stat, int value);

    // The raise request: 1003002 with the stat as an Int32; not awaited.
    void RequestIncrease() const;
    // A base-stat push: the last entry naming this row's stat sets the value.
    void OnUpdateBaseStat(const std::vector<Zelk::UpdateStatData>& datas);

protected:
    engine::Task<void> Start() override;
};

}  // namespace Zelk
