#pragma once
// A tooltip: placed at its record's anchor, kept inside its canvas, with an invisible
// full-screen catcher under it that closes it on a touch outside.

#include "engine/GameObject.hpp"
#include "ui/base/UIBase.hpp"

namespace Zelk::Common::UI {

class TooltipBase : public UIBase {
public:
    engine::Handle<engine::GameObject> closeObj;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void OnClickClose() override;

    // The anchored x that keeps a tooltip of half width `halfWidth` inside a canvas of half
    // width `halfCanvas` (left edge first).
    static float ClampInside(float x, float halfWidth, float halfCanvas);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zelk::Common::UI
