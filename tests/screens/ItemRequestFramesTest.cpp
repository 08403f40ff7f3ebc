// The bytes of the item screens' requests as the game server gets them.
#include <vector>

#include "ItemScreensFixture.hpp"
#include "network/NetTestSupport.hpp"
#include "network/SocketManager.hpp"
#include "peer/LoopbackPeer.hpp"
#include "screens/items/EquipmentInfoUI.hpp"
#include "screens/items/StatCell.hpp"
#include "screens/items/WeaponChangeUI.hpp"
#include "ui/extension/UIExtension.hpp"

namespace screenstest {
namespace {

using Bytes = std::vector<uint8_t>;

// Sends over a socket to a peer in the same process and compares the raw bytes that arrived there.
class ItemRequestFramesTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // The base set-up has just installed a sink that collects requests in a list. It is
        // removed so that they go out through the socket.
        PlaySend::SetSinkForTests({});
        socket_ = &engine::GameObject::Create("Socket").AddComponent<SocketManager>();
        socket_->customPort = peer_.Port();
        // A failed assertion here makes the test body be skipped, so no request is tried without a
        // connection.
        ASSERT_TRUE(nettest::ConnectAndWait(*socket_, 1, "127.0.0.1"));
        ASSERT_TRUE(peer_.WaitForConnection());
    }
    // Takes a count starting at 1 and returns the request with that number since the connection
    // opened. The engine ticks up to 500 times while it waits. If too few arrive the result is
    // empty, so the comparison fails instead of reading past the end.
    Bytes Frame(std::size_t count) {
        for (int i = 0; i < 500 && peer_.Requests().size() < count; ++i) engine::Engine::Tick(0.02);
        EXPECT_TRUE(peer_.WaitForRequests(count));
        const auto requests = peer_.Requests();
        return requests.size() >= count ? requests[count - 1].raw : Bytes{};
    }

    Zelk::Peer::LoopbackPeer peer_{0};
    SocketManager* socket_ = nullptr;
};

// All steps share one connection and Frame counts from its start, so each step must send exactly
// one request. An extra one would shift the later comparisons.
TEST_F(ItemRequestFramesTest, RaiseUnequipDiscardUseAndWeaponChange) {
    auto& cell = engine::GameObject::Create("cell").AddComponent<Zelk::StatCell>();
    cell.Initialize(Zelk::Network::Data::ZelkUserStat::STR, 4);
    cell.RequestIncrease();
    EXPECT_EQ(Frame(1), (Bytes{0x01, 0x00, 0x00, 0x08, 0x00, 0x0F, 0x4D, 0xFA, 0x00, 0x00, 0x79, 0x19}));

    // The body slot (30003) emptied from the detail of the worn body.
    auto bodyType = std::make_shared<Zelk::Network::MetaData::ItemType>();
    bodyType->id = 1201;
    bodyType->itemCategory = 1;
    bodyType->itemAttributes = {30003};
    loader_->itemTypes->push_back(bodyType);
    auto body = Item(40, 1201, 1, 1);
    // The session already wears this item, and that is why EquipItem below sends the request that
    // empties the slot.
    login_->itemEquipments.insert_or_assign(30003, *body);
    Zelk::ItemTemplates::RegisterEquipmentTemplates();
    auto opening = Zelk::Common::Extension::UIExtension::Open<EquipmentInfoUI>(std::make_shared<EquipmentInfoUIData>(body));
    Run(opening);
    opening.Result()->EquipItem();
    // The length 0x10 is 4 bytes of code, 8 bytes holding -1 and 4 bytes holding the slot, 0x7533
    // = 30003.
    EXPECT_EQ(Frame(2), (Bytes{0x01, 0x00, 0x00, 0x10, 0x00, 0x0F, 0x4D, 0xF9, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                               0x00, 0x00, 0x75, 0x33}));

    auto discard = Zelk::ItemRequests::RemoveItem()(7, 3);
    EXPECT_EQ(Frame(3), (Bytes{0x01, 0x00, 0x00, 0x10, 0x00, 0x01, 0x89, 0x5E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07,
                               0x00, 0x00, 0x00, 0x03}));

    EnterRoom();
    ASSERT_TRUE(Zelk::ItemRequests::UseItemInField(*Item(7, kPotion, 5), (*loader_->itemTypes)[0].get()));
    // The length 0x21 is 33, and with the 4 length bytes themselves the frame has 37. The 21 bytes
    // listed end in 0x0C, the player index 12 from EnterRoom, and resize adds the 16 zeros that
    // follow.
    Bytes use{0x01, 0x00, 0x00, 0x21, 0x00, 0x01, 0x89, 0x5C, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x01, 0x00, 0x00, 0x00, 0x0C};
    use.resize(37, 0x00);
    EXPECT_EQ(Frame(4), use);

    // With no body the length is just the 4 bytes of the code, and the top byte is 0 instead of 1.
    Zelk::Scene::Play::PlaySend::Send(ZelkRequestCode::REQUEST_CODE_CHANGE_WEAPON);
    EXPECT_EQ(Frame(5), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x2D, 0xD2, 0x7B}));
}

}  // namespace
}  // namespace screenstest
