#pragma once
// A recycling scroll list: only the cells in (or next to) the viewport exist as views; a view
// that scrolls out is kept and handed out again for the next cell that scrolls in. The data
// source tells the number of cells, each cell's size and fills a view for a cell:
//
//   CellView& GetCellView(Scroller& s, int dataIndex, int cellIndex) override {
//       auto& view = s.GetCellView<MyCell>("row", [&](GameObject& parent) -> MyCell& {
//           auto& go = GameObject::Create("Row", &parent);  ... return go.AddComponent<MyCell>(); });
//       view.SetData(items[dataIndex]);
//       return view;
//   }
#include "engine/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scroller;

// The base of a list row's component.
class CellView : public Component {
public:
    std::string cellIdentifier;
    int dataIndex = -1;
    int cellIndex = -1;
    bool active = false;
    // Called to redraw the row from its data (RefreshActiveCellViews).
    virtual void RefreshCellView() {}
};

class IScrollerDataSource {
public:
    virtual ~IScrollerDataSource() = default;
    virtual int GetNumberOfCells(Scroller& scroller) = 0;
    virtual float GetCellViewSize(Scroller& scroller, int dataIndex) = 0;
    virtual CellView& GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

class Scroller : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    Direction scrollDirection = Direction::Vertical;
    float spacing = 0;
    float paddingStart = 0;  // top (vertical) or left
    float paddingEnd = 0;
    IScrollerDataSource* dataSource = nullptr;

    // Rebuilds from the data source: every view goes back to the pool, sizes are read again,
    // the list is placed at `scrollPositionFactor` (0 the start, 1 the end).
    void ReloadData(float scrollPositionFactor = 0);
    // A recycled view with this identifier, or a new one from `create` (made under the content).
    template <class T>
    T& GetCellView(const std::string& identifier, const std::function<T&(GameObject& content)>& create) {
        if (CellView* recycled = TakeRecycled(identifier)) {
            if (auto* t = dynamic_cast<T*>(recycled)) return *t;
        }
        T& made = create(Content().gameObject());
        made.cellIdentifier = identifier;
        ++createdViews_;
        return made;
    }
    void RefreshActiveCellViews();
    // Creates and recycles views for the current scroll position.
    void RefreshVisibleCells();

    // The distance scrolled from the start, in content units.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    float ScrollSize() const;  // the most ScrollPosition can be
    void JumpToDataIndex(int dataIndex);
    // The start offset of a cell in the content (after the padding and earlier cells).
    float CellOffset(int dataIndex) const;

    std::vector<CellView*> ActiveCellViews() const;
    size_t RecycledCount() const { return recycled_.size(); }
    // How many views the data source had to create so far.
    int CreatedViews() const { return createdViews_; }
    int NumberOfCells() const { return static_cast<int>(sizes_.size()); }

    ScrollRect& scrollRect();

protected:
    void Awake() override;
    void LateUpdate() override { RefreshVisibleCells(); }

private:
    CellView* TakeRecycled(const std::string& identifier);
    RectTransform& Content();
    float ViewportLength();
    void Recycle(CellView& view);
    void PlaceView(CellView& view, int dataIndex);

    std::vector<float> sizes_;
    std::vector<float> offsets_;
    float contentLength_ = 0;
    std::vector<Handle<CellView>> activeViews_;
    std::vector<Handle<CellView>> recycled_;
    int createdViews_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
