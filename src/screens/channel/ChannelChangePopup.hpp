#pragma once
// The channel popup: fetches the channel list each time it is made and shows one row per
// channel, in list order; an unreadable list leaves it empty.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.hpp"
#include "network/http/Channel.hpp"
#include "ui/base/PopupBase.hpp"

namespace Zelk::Screens {

class ChannelInfoCell;

class ChannelChangePopup : public Zelk::Common::UI::PopupBase {
public:
    using ListSource = std::function<engine::Task<std::shared_ptr<std::vector<Zelk::Common::Data::Channel>>>()>;

    static void RegisterTemplates();
    // Where the popup reads the list from (the channel-list address by default).
    static ListSource& Source();

    engine::Handle<engine::GameObject> content;
    // Builds one row under its parent.
    std::function<ChannelInfoCell&(engine::GameObject& parent)> rowTemplate;

    std::vector<ChannelInfoCell*> Rows() const;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadRows();
};

}  // namespace Zelk::Screens
