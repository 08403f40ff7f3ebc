/*
 * A list that keeps views only for the cells in sight and reuses the rest. ReloadData asks the
 * data source for the count and sizes, builds the offsets table and sizes the content;
 * RefreshVisibleCells then compares that table with the scroll position, pools views that left and
 * requests views for cells that came in. Views move between activeViews_ and recycled_, and
 * TakeRecycled hands a pooled one out again. The scroll position is not stored here but read from
 * the content's anchored position, so movement by the ScrollRect counts too.
 */
#include "engine/ui/Scroller.hpp"

#include "engine/ui/RectMask.hpp"

#include <algorithm>

namespace engine {

void Scroller::Awake() {
    gameObject().GetOrAddComponent<ScrollRect>();
    // Rows outside the viewport are neither drawn nor touched.
    gameObject().GetOrAddComponent<RectMask>();
}

ScrollRect& Scroller::scrollRect() { return gameObject().GetOrAddComponent<ScrollRect>(); }

RectTransform& Scroller::Content() {
    auto& sr = scrollRect();
    // Made on first use, so callers may ask for the content before any reload.
    if (!sr.content) {
        auto& go = GameObject::Create("Content", &gameObject());
        sr.content = &go.AddComponent<RectTransform>();
    }
    return *sr.content;
}

float Scroller::ViewportLength() {
    auto& sr = scrollRect();
    RectTransform* viewport = sr.viewport.Get();
    if (!viewport) viewport = gameObject().GetComponent<RectTransform>();
    auto r = viewport->rect();
    return scrollDirection == Direction::Vertical ? r.height : r.width;
}

// An index out of range gives 0, so JumpToDataIndex then goes to the start.
float Scroller::CellOffset(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(offsets_.size())) return 0;
    return offsets_[dataIndex];
}

float Scroller::ScrollSize() const { return std::max(0.0f, contentLength_ - const_cast<Scroller*>(this)->ViewportLength()); }

float Scroller::ScrollPosition() const {
    RectTransform& c = const_cast<Scroller*>(this)->Content();
    // Scrolling on moves the content up (y grows) or left (x falls), hence the sign change for
    // horizontal lists.
    return scrollDirection == Direction::Vertical ? c.anchoredPosition.y : -c.anchoredPosition.x;
}

void Scroller::SetScrollPosition(float position) {
    // When the content fits, ScrollSize is 0 and so is the position.
    position = std::clamp(position, 0.0f, ScrollSize());
    RectTransform& c = Content();
    if (scrollDirection == Direction::Vertical) c.anchoredPosition.y = position;
    else c.anchoredPosition.x = -position;
    RefreshVisibleCells();
}

void Scroller::JumpToDataIndex(int dataIndex) { SetScrollPosition(CellOffset(dataIndex)); }

void Scroller::ReloadData(float scrollPositionFactor) {
    // Works on a copy, so the loop holds even if deactivating a view changes activeViews_.
    auto views = activeViews_;
    for (auto& view : views)
        if (auto* v = view.Get()) Recycle(*v);
    activeViews_.clear();
    sizes_.clear();
    offsets_.clear();
    int count = dataSource ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
    float at = paddingStart;
    for (int i = 0; i < count; ++i) {
        // A negative size counts as 0, so it can't pull later offsets back.
        float size = std::max(0.0f, dataSource->GetCellViewSize(*this, i));
        offsets_.push_back(at);
        sizes_.push_back(size);
        // Spacing goes between cells, not after the last. With padding 10 at both ends, two cells
        // of 50 and spacing 5, the offsets are 10 and 65 and the content length is 125.
        at += size + (i + 1 < count ? spacing : 0);
    }
    contentLength_ = at + paddingEnd;

    // The content spans the cross axis and is as long as the cells, its start at the viewport's start.
    auto& sr = scrollRect();
    RectTransform& c = Content();
    if (scrollDirection == Direction::Vertical) {
        sr.vertical = true;
        sr.horizontal = false;
        c.anchorMin = ui::V2(0, 1);
        c.anchorMax = ui::V2(1, 1);
        c.pivot = ui::V2(0.5f, 1);
        c.sizeDelta = ui::V2(0, contentLength_);
        c.anchoredPosition = ui::V2(0, 0);
    } else {
        sr.vertical = false;
        sr.horizontal = true;
        c.anchorMin = ui::V2(0, 0);
        c.anchorMax = ui::V2(0, 1);
        c.pivot = ui::V2(0, 0.5f);
        c.sizeDelta = ui::V2(contentLength_, 0);
        c.anchoredPosition = ui::V2(0, 0);
    }
    // Has to be set before the scroll call, because RefreshVisibleCells does nothing until then.
    loaded_ = true;
    // The factor is a share of the scrollable length: 0.5 with content 500 and viewport 200 gives
    // position 150.
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
}

// Gives a pooled view with the same identifier, activated and out of the pool, or null when none
// matches and the caller needs a new one.
CellView* Scroller::TakeRecycled(const std::string& identifier) {
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        CellView* view = it->Get();
        if (!view) continue;
        if (view->cellIdentifier != identifier) continue;
        recycled_.erase(it);
        view->gameObject().SetActive(true);
        return view;
    }
    return nullptr;
}

// Doesn't take the view out of activeViews_; both callers rebuild or clear that list themselves.
void Scroller::Recycle(CellView& view) {
    view.active = false;
    view.dataIndex = view.cellIndex = -1;
    view.gameObject().SetActive(false);
    recycled_.push_back(&view);
}

// Needs an index valid in sizes_ and offsets_. The view spans the cross axis and is pinned to the
// content's start edge.
void Scroller::PlaceView(CellView& view, int dataIndex) {
    auto& rt = view.gameObject().GetOrAddComponent<RectTransform>();
    if (view.gameObject().Parent() != &Content().gameObject()) view.gameObject().SetParent(&Content().gameObject());
    if (scrollDirection == Direction::Vertical) {
        rt.anchorMin = ui::V2(0, 1);
        rt.anchorMax = ui::V2(1, 1);
        rt.pivot = ui::V2(0.5f, 1);
        rt.sizeDelta = ui::V2(0, sizes_[dataIndex]);
        rt.anchoredPosition = ui::V2(0, -offsets_[dataIndex]);
    } else {
        rt.anchorMin = ui::V2(0, 0);
        rt.anchorMax = ui::V2(0, 1);
        rt.pivot = ui::V2(0, 0.5f);
        rt.sizeDelta = ui::V2(sizes_[dataIndex], 0);
        rt.anchoredPosition = ui::V2(offsets_[dataIndex], 0);
    }
}

void Scroller::RefreshVisibleCells() {
    if (!loaded_ || !dataSource) return;
    float start = ScrollPosition();
    float end = start + ViewportLength();
    // Both ends are inclusive, matching the search and the loop below, so a cell that just touches
    // the viewport is kept rather than pooled and requested again.
    auto visible = [&](int i) { return offsets_[i] + sizes_[i] >= start && offsets_[i] <= end; };

    // Views whose cell left the viewport go back to the pool (a view destroyed elsewhere is dropped).
    std::vector<Handle<CellView>> keep;
    for (auto& handle : activeViews_) {
        CellView* view = handle.Get();
        if (!view) continue;
        // The range test comes before visible(), which indexes the tables unchecked.
        if (view->dataIndex >= 0 && view->dataIndex < NumberOfCells() && visible(view->dataIndex)) keep.push_back(handle);
        else Recycle(*view);
    }
    activeViews_ = std::move(keep);

    // The first cell that ends at or after the start (offsets grow with the index).
    int first = 0, last = NumberOfCells();
    // With cells of 50 at 0, 50 and 100 and a start of 60, mid 1 ends at 100 and stays a
    // candidate, mid 0 ends at 50 and is ruled out, so first is 1.
    while (first < last) {
        int mid = (first + last) / 2;
        if (offsets_[mid] + sizes_[mid] < start) first = mid + 1;
        else last = mid;
    }
    for (int i = first; i < NumberOfCells() && offsets_[i] <= end; ++i) {
        // Cells that kept their view are skipped, so the source is asked only for the new ones.
        bool shown = std::any_of(activeViews_.begin(), activeViews_.end(), [&](const Handle<CellView>& v) { return v.Get() && v->dataIndex == i; });
        if (shown) continue;
        CellView& view = dataSource->GetCellView(*this, i, i);
        view.dataIndex = i;
        view.cellIndex = i;
        view.active = true;
        PlaceView(view, i);
        activeViews_.push_back(&view);
    }
}

std::vector<CellView*> Scroller::ActiveCellViews() const {
    std::vector<CellView*> out;
    for (const auto& view : activeViews_)
        if (auto* v = view.Get()) out.push_back(v);
    return out;
}

// Updates the views in place; counts and sizes are not asked for again, which takes ReloadData.
void Scroller::RefreshActiveCellViews() {
    for (auto* view : ActiveCellViews()) view->RefreshCellView();
}

}  // namespace engine
