#pragma once
// The item grid: a slot-indexed, six-a-row scrolling grid over one inventory category, drawn
// through the engine's recycling list (only visible rows exist as views; the cell records, not
// the views, hold selection and the disabled state).
//
//   grid.SetData(ItemCategory::CONSUMABLE, onClick, nullptr, std::nullopt, true);
//   grid.SetData(listedEquipment, onPick, nullptr, InventoryFilterData{.showAll = false}, true);

#include <functional>
#include <optional>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Scroller.hpp"
#include "foundation/IDataObserver.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/RpgEnums.hpp"
#include "screens/items/InventoryItemCell.hpp"
#include "screens/items/InventoryItemCellData.hpp"

namespace Zelk::Scene::Play::UI {

class InventoryContent : public engine::Component,
                         public engine::IScrollerDataSource,
                         public Quorlo::Common::IDataObserver<std::vector<Quorlo::Network::Data::Int64ResponseData>> {
public:
    static constexpr const char* kRowIdentifier = "InventoryItemCell";
    using RowTemplate = std::function<InventoryItemCell&(engine::GameObject& content)>;

    engine::Handle<engine::Scroller> scrollList;
    // Makes one row under the list's content; the default builds six plain slots.
    RowTemplate rowTemplate;
    engine::Vector2 cellSize{140, 140};
    float cellSpacing = 16;
    std::vector<InventoryItemCellData> datas;
    std::optional<InventoryFilterData> filter;

    int rowCellCount() const { return 6; }

    // Every item of the session's inventory in `category`, over that category's slots.
    void SetData(Rpg::Network::Data::ItemCategory category, Zelk::ClickCallbck shortCallback, Zelk::ClickCallbck longCallback,
                 std::optional<InventoryFilterData> filterData, bool scroll);
    // The given items over the slots of the equipment category.
    void SetData(const std::vector<Zelk::ItemDataPtr>& itemDatas, Zelk::ClickCallbck shortCallback,
                 Zelk::ClickCallbck longCallback, std::optional<InventoryFilterData> filterData, bool scroll);
    // Marks the first record holding `itemId` and redraws in place; no such record: nothing.
    void Select(int64_t itemId, bool value);

    int GetNumberOfCells(engine::Scroller& scroller) override;
    float GetCellViewSize(engine::Scroller& scroller, int dataIndex) override;
    engine::CellView& GetCellView(engine::Scroller& scroller, int dataIndex, int cellIndex) override;

    void OnMessageReceived(int code, std::shared_ptr<std::vector<Quorlo::Network::Data::Int64ResponseData>> data) override;

    // A row of six InventoryItemSlot children with their marks, under `content`.
    static InventoryItemCell& BuildDefaultRow(engine::GameObject& content);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reload(Rpg::Network::Data::ItemCategory category, const std::vector<Zelk::ItemDataPtr>* listed,
                const Zelk::ClickCallbck& shortCallback, const Zelk::ClickCallbck& longCallback, bool scroll);
    // Redraws the rows, from the start or at the kept position.
    void Redraw(bool fromStart);
};

}  // namespace Zelk::Scene::Play::UI
