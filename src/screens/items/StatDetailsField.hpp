#pragma once
// The current-stat panel: every stat whose code is below 31000, in ascending code order, with a
// band on every second row. Rows already under the root are reused in place; rows beyond the
// listed ones keep what they showed. While enabled it follows the session's current-stat map.

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "screens/items/StatGrid.hpp"

namespace Zelk {

class StatDetailsField : public engine::Component {
public:
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::GameObject> statRoot;
    StatRowTemplate statTemplate;

    void SetData(const StatMap& stats);

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::Task<void> Start() override;

private:
    engine::Subscription currentStat_;
};

}  // namespace Zelk
