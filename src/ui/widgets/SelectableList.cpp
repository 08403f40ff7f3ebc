/*
 * Links data entries, recycled views and one selection. A click on a view passes its entry to the
 * list's Select, which clears the old entry and marks the new one; each entry then tells its view.
 * The selection is kept in the data, so it outlives the view that showed it.
 */
#include "ui/widgets/SelectableList.hpp"

#include "engine/GameObject.hpp"

void SelectableCellData::SetIsSelected(bool value) {
    isSelected = value;
    if (cellView) cellView->OnSelected(value);
}

void SelectableCellView::Awake() {
    rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (selectButton) {
        Bind(selectButton->onClick.AddListener([this] {
            if (cellData && cellData->list != nullptr) cellData->list->Select(cellData);
        }));
    }
}

void SelectableCellView::SetData(std::shared_ptr<SelectableCellData> data) {
    cellData = std::move(data);
    if (!cellData) return;
    cellData->cellView = this;
    // A reused view still has the look of its former entry, so the new entry's state is applied at
    // once.
    OnSelected(cellData->isSelected);
}

float SelectableCellView::CalculateCellViewSize() { return rectTransform ? rectTransform->sizeDelta.y : 0.0f; }

void SelectableList::Select(const std::shared_ptr<SelectableCellData>& data) {
    if (selectedCellData) {
        // Selecting the same entry again changes nothing and sends no second OnSelected; passing
        // null clears the selection.
        if (selectedCellData == data) return;
        selectedCellData->SetIsSelected(false);
    }
    selectedCellData = data;
    if (data) data->SetIsSelected(true);
}

engine::CellView& SelectableList::GetCellView(engine::Scroller& s, int dataIndex, int) {
    auto& view = s.GetCellView<SelectableCellView>("cell", cellViewPrefab);
    // at() throws std::out_of_range when the index does not fit the list.
    view.SetData(datas.at(static_cast<size_t>(dataIndex)));
    return view;
}

float SelectableList::GetCellViewSize(engine::Scroller&, int dataIndex) {
    const auto& data = datas.at(static_cast<size_t>(dataIndex));
    // An entry that has no view yet counts 0 (a list asked for sizes first supplies its own).
    return data->cellView ? data->cellView->CalculateCellViewSize() : 0.0f;
}

int SelectableList::GetNumberOfCells(engine::Scroller&) { return static_cast<int>(datas.size()); }
