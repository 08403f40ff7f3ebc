#pragma once
// A single-selection list over the recycling scroll list: the list is the data source, each
// entry a SelectableCellData bound to the view that shows it last.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Scroller.hpp"

class SelectableList;
class SelectableCellView;

class SelectableCellData {
public:
    virtual ~SelectableCellData() = default;

    SelectableList* list = nullptr;
    engine::Handle<SelectableCellView> cellView;
    bool isSelected = false;

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
};

class SelectableCellView : public engine::CellView {
public:
    engine::Handle<engine::Button> selectButton;
    std::shared_ptr<SelectableCellData> cellData;
    engine::Handle<engine::RectTransform> rectTransform;

    virtual void SetData(std::shared_ptr<SelectableCellData> data);
    virtual void OnSelected(bool) {}
    virtual float CalculateCellViewSize();

protected:
    void Awake() override;
};

class SelectableList : public engine::Component, public engine::IScrollerDataSource {
public:
    engine::Handle<engine::Scroller> scroller;
    // Makes a cell view under the list's content.
    std::function<SelectableCellView&(engine::GameObject& content)> cellViewPrefab;
    std::vector<std::shared_ptr<SelectableCellData>> datas;
    std::shared_ptr<SelectableCellData> selectedCellData;

    virtual void Select(const std::shared_ptr<SelectableCellData>& data);
    engine::CellView& GetCellView(engine::Scroller& scroller, int dataIndex, int cellIndex) override;
    float GetCellViewSize(engine::Scroller& scroller, int dataIndex) override;
    int GetNumberOfCells(engine::Scroller& scroller) override;
};
