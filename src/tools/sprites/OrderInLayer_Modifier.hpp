#pragma once
// Sets (ChangeOrderInLayer) or shifts (ModifyOrderInLayer) the sorting order of the listed
// objects' sprite renderers, logging each object without one and a count at the end.

#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Handle.hpp"

class OrderInLayer_Modifier : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> objectsNeedEdit;
    int changeLayerNum = 0;
    int modifyLayerAmount = 0;

    void ChangeOrderInLayer();
    void ModifyOrderInLayer();
};
