/*
 * Fills the popup from an asynchronous list source. Waking starts the load as a detached task, so
 * the popup is up before its rows are, and the rows are read back from the content's children
 * rather than from a list of their own.
 */
#include "screens/channel/ChannelChangePopup.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "screens/channel/ChannelInfoCell.hpp"

namespace Zelk::Screens {

ChannelChangePopup::ListSource& ChannelChangePopup::Source() {
    // Assigning to the returned reference changes the source for every later load.
    static ListSource source = [] { return Zelk::Common::Data::Channel::GetChannels(); };
    return source;
}

void ChannelChangePopup::Awake() {
    PopupBase::Awake();
    engine::FireAndForget(LoadRows(), "the channel list");
}

engine::Task<void> ChannelChangePopup::LoadRows() {
    if (auto* parent = content.Get()) {
        for (auto* row : parent->Children()) engine::Destroy(*row);
    }
    auto fetching = Source()();
    auto channels = co_await fetching;
    if (!channels || !content || !rowTemplate) co_return;
    int index = 0;
    for (const auto& channel : *channels) {
        auto& row = rowTemplate(*content);
        row.gameObject().SetName("channelRow" + std::to_string(index++));
        row.SetData(channel);
    }
}

std::vector<ChannelInfoCell*> ChannelChangePopup::Rows() const {
    std::vector<ChannelInfoCell*> rows;
    if (auto* parent = content.Get()) {
        for (auto* child : parent->Children()) {
            // A row marked for destruction can still be among the children, so it is skipped.
            if (child->IsDestroying()) continue;
            if (auto* row = child->GetComponent<ChannelInfoCell>()) rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace Zelk::Screens
