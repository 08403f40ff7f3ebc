#pragma once
// The character stat popup: the rendered character, level, unspent stat points, the grid of the
// seven main base stats with their raise buttons, and the current-stat panel behind a button.

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "screens/items/StatDetailsField.hpp"
#include "screens/items/StatGrid.hpp"
#include "ui/base/PopupBase.hpp"

class CharacterRenderTexture;

class CharacterStatPopup : public Zelk::Common::UI::PopupBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/CharacterStatPopup";

    engine::Handle<engine::Image> characterImg;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Button> detailsBtn;
    engine::Handle<engine::Text> statPointText;
    engine::Handle<Zelk::StatDetailsField> statDetailsField;
    engine::Handle<Zelk::StatGrid> statGrid;
    engine::Handle<CharacterRenderTexture> characterRenderTexture;

    engine::Task<void> Initialize(UIDataPtr uiData) override;
    void ShowStatPoints();

protected:
    void Awake() override;
    void OnDestroy() override;
};
