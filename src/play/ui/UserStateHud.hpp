#pragma once
// The state widget of a player plate's layout: the HP bar and text and the ammunition, as a
// bar or as one cell per round.

#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Zelk::Scene::Play::UI {

class UserStateHud : public engine::Component {
public:
    engine::Handle<engine::Image> hpImage;
    engine::Handle<engine::Text> hpText;
    engine::Handle<engine::GameObject> ammoImageObj;
    engine::Handle<engine::Image> ammoImage;
    engine::Handle<engine::GameObject> ammoObjList;
    engine::Handle<engine::RectTransform> cellContentParent;
    // The cell template: child 0 is the empty look, child 1 the filled one.
    std::string ammoCellPrefab = "Prefabs/UI/Object/AmmoCell";

    engine::Image* HpImage() const { return hpImage.Get(); }
    engine::Text* HpText() const { return hpText.Get(); }
    engine::GameObject* AmmoImageObj() const { return ammoImageObj.Get(); }
    engine::Image* AmmoImage() const { return ammoImage.Get(); }
    engine::GameObject* AmmoObjList() const { return ammoObjList.Get(); }

    // maxMp cells across the inner width, the first mp filled; cells past maxMp hidden.
    void SetData(int mp, int maxMp);
    // The width of each of `count` cells in `inner` with `spacing` between them.
    static float CellWidth(float inner, float spacing, int count);
};

}  // namespace Zelk::Scene::Play::UI
