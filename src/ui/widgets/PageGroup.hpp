#pragma once
// Page buttons of which one shows as selected: child 0 of a page button is its selected look,
// child 1 its unselected look.

#include <vector>

#include "engine/Handle.hpp"
#include "ui/widgets/ExtendedButton.hpp"

namespace Zelk {

class PageGroup : public engine::Component {
public:
    std::vector<engine::Handle<ExtendedButton>> pages;
    int prevIndex = 0;

    void PageDisable();
    void ChangePage(int index);

protected:
    engine::Task<void> Start() override;

private:
    void ShowLook(int index, bool selected);
};

}  // namespace Zelk
