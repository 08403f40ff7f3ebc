#pragma once
// Builders shared by the skill, level-up, junk-shop and obtained-items templates: a popup's
// frame handed to its popup, a captioned button and an item grid of visible slots.

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "screens/items/InventoryContent.hpp"
#include "screens/items/InventoryItemSlot.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk::ItemTemplates {

// Stretches `root`, gives it the dim background `_bg` and a centred window of w x h with the
// title term and the close button `_closeBtn`; returns the window.
engine::GameObject& PopupFrame(engine::GameObject& root, Zelk::Common::UI::PopupBase& popup, const std::string& title,
                               float w, float h);
engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, const std::string& term, float x,
                              float y, float w, float h, engine::Color color);
// An item grid named `name` of six visible slots (`slot` wide) a row, in a w x h scrolling list.
Zelk::Scene::Play::UI::InventoryContent& MakeGrid(engine::GameObject& parent, const std::string& name, float x, float y,
                                                  float w, float h, float slot);

}  // namespace Zelk::ItemTemplates
