// Byte-level decodes of rich records from fixtures laid out by their field lists, and the
// request encodes whose sizes are fixed.

#include <gtest/gtest.h>

#include "network/codec/ByteConverter.hpp"
#include "network/records/rpg/IAChooseFeedbackData.hpp"
#include "network/records/rpg/IADialogData.hpp"
#include "network/records/rpg/IAShopData.hpp"
#include "network/records/rpg/LevelUpData.hpp"
#include "network/records/rpg/MoveData.hpp"
#include "network/records/rpg/PartyMemberData.hpp"
#include "network/records/rpg/SkillRequestData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "peer/PeerWriter.hpp"

using namespace Rpg::Network::Data;
using namespace Zelk::Network::Data;
using WireBytes = Zelk::Peer::PeerWriter;
using Zelk::Network::ByteConverter;

namespace {

// An item as it travels inside another record: ItemData fields, then the Zelk layer.
void AppendItem(WireBytes& w, int64_t itemId, int32_t slotId, int32_t itemTypeId, int32_t level) {
    // Fields are read back purely by position, so one value too many or too few shifts everything
    // after it. The third value, 77, is the user id, the same for each item built here.
    w.Int64(itemId).Int32(slotId).Int32(77).Int32(itemTypeId).Int32(1);
    // A map is written as its count followed by key and value pairs, so 1, 3, 15 is one entry with
    // key 3 and value 15.
    w.Int32(1).Int32(3).Int32(15);          // properties {3: 15}
    w.Int32(2).Int32(7).Int32(3).Int32(9).Int32(2);  // materials {7: 3, 9: 2}
    // An empty map still takes its four-byte count.
    w.Int32(0);                         // skills {}
    // The level is the second value of this group and comes from the caller; the last one, 20, is
    // read back as maxMp.
    w.Int32(2).Int32(level).Int32(10).Int32(0).Int32(100).Int32(5).Int32(20);  // grade .. maxMp
    w.Byte(1);                          // isPreserve
}

}  // namespace

TEST(RecordDecode, IADialogDataStartsWithTargetTypeAndHoldsMessagesWithoutPresenceBytes) {
    WireBytes w;
    // The target type is a single byte, while the two interaction ids take eight bytes each. The
    // value 900000000001 does not fit 32 bits, so a narrower read would show at once.
    w.Byte(2).Int32(4001).Int64(900000000001LL).Int64(42);
    w.Int32(2);
    // After the text come the speaker's object type 4001, speaker type 1 (NPC), message type 1
    // (SHOUT) and emotion 6. A presence byte before the message would be taken as part of the
    // text.
    w.Text("hello").Int32(4001).Int32(1).Int32(1).Int32(6);
    w.Text("bye").Int32(0).Int32(0).Int32(2).Int32(0);
    // The closing fields come after the list, so they decode correctly only if both messages used
    // exactly their own bytes.
    w.Byte(1).Int32(17).Byte(0);

    const auto dialog = ByteConverter::GetObject<IADialogData>(w.Bytes());
    EXPECT_EQ(dialog.targetType, 2);
    EXPECT_EQ(dialog.targetId, 4001);
    EXPECT_EQ(dialog.interactionSessionId, 900000000001LL);
    EXPECT_EQ(dialog.interactionId, 42);
    ASSERT_EQ(dialog.messages.size(), 2u);
    EXPECT_EQ(dialog.messages[0].text, "hello");
    EXPECT_EQ(dialog.messages[0].speakerObjectTypeId, 4001);
    EXPECT_EQ(dialog.messages[0].speakerType, SpeakerType::NPC);
    EXPECT_EQ(dialog.messages[0].messageType, MessageType::SHOUT);
    EXPECT_EQ(dialog.messages[0].emotion, 6);
    EXPECT_EQ(dialog.messages[1].text, "bye");
    EXPECT_EQ(dialog.messages[1].messageType, MessageType::SILENT);
    EXPECT_TRUE(dialog.pending);
    EXPECT_EQ(dialog.gameIndex, 17);
    EXPECT_FALSE(dialog.preventTerminate);
    // The response code is not part of the body and keeps its default.
    EXPECT_EQ(dialog.responseCode, 0);
}

TEST(RecordDecode, LevelUpDataWithAndWithoutItsGauge) {
    WireBytes present;
    // Game index 5, then presence byte 1 and the four gauge values 4, 100, 150 and 300, then a map
    // of two pairs.
    present.Int32(5).Byte(1).Int32(4).Int32(100).Int32(150).Int32(300).Int32(2).Int32(31000).Int32(1).Int32(31001).Int32(2);
    const auto withGauge = ByteConverter::GetObject<LevelUpData>(present.Bytes());
    EXPECT_EQ(withGauge.gameIndex, 5);
    // The gauge is a pointer, so it is checked before its fields are read.
    ASSERT_NE(withGauge.expGuageData, nullptr);
    EXPECT_EQ(withGauge.expGuageData->level, 4);
    EXPECT_EQ(withGauge.expGuageData->startAccExp, 100);
    EXPECT_EQ(withGauge.expGuageData->accExp, 150);
    EXPECT_EQ(withGauge.expGuageData->goalAccExp, 300);
    ASSERT_EQ(withGauge.statDeltaMap.size(), 2u);
    EXPECT_EQ(withGauge.statDeltaMap.begin()->first, 31000);
    EXPECT_EQ(withGauge.statDeltaMap.at(31001), 2);

    // Presence byte 00: the gauge is missing and the next bytes are the map's count.
    WireBytes absent;
    // If the reader skipped the presence check, the map's count 1 would become the gauge's level
    // and the rest would no longer line up.
    absent.Int32(5).Byte(0).Int32(1).Int32(31002).Int32(3);
    const auto withoutGauge = ByteConverter::GetObject<LevelUpData>(absent.Bytes());
    // A missing gauge stays a null pointer, not a gauge full of zeros, so users of the record have
    // to check it.
    EXPECT_EQ(withoutGauge.expGuageData, nullptr);
    ASSERT_EQ(withoutGauge.statDeltaMap.size(), 1u);
    EXPECT_EQ(withoutGauge.statDeltaMap.at(31002), 3);
}

TEST(RecordDecode, ZelkLoginDataBeginsWithTheLoginFieldsAndCarriesEveryLayer) {
    WireBytes w;
    // LoginData
    w.Int32(1234).Text("dog").Int32(5000).Int32(12).Int64(-1).Int32(50).Text("hi").Byte(0);
    // RPGLoginData scalars
    w.Int32(3).Int32(400).Int32(300).Int32(600).Int32(90).Int32(100).Int32(20).Int32(30).Int32(0);
    // inventory {1 (EQUIPMENT): {items {0: item}, maxSlotCount 40}}
    w.Int32(1).Int32(1).Int32(1).Int32(0);
    // The item follows its slot key 0 directly, with no presence byte, as the value of the inner
    // map.
    AppendItem(w, 555, 0, 2001, 2);
    // The slot limit belongs to the category and comes after all of its items.
    w.Int32(40);
    // itemEquipments {30000: item}
    w.Int32(1).Int32(30000);
    AppendItem(w, 556, 1, 2002, 1);
    w.Int32(2).Int32(1).Int32(2);           // visitMapIds
    w.Int32(1).Int32(1001);               // startedQuestIds
    // Three pairs: the key 31006 with the value 9 is read back below as MINING_ATTACK.
    w.Int32(3).Int32(31000).Int32(4).Int32(31001).Int32(2).Int32(31006).Int32(9);  // baseStatMap
    w.Int32(1).Int32(1).Int32(250);         // currentStatMap {MAX_HP: 250}
    // ZelkLoginData
    w.Int32(2).Int32(11).Int32(12).Int32(0).Int32(70).Int32(100);

    const auto login = ByteConverter::GetObject<ZelkLoginData>(w.Bytes());
    EXPECT_EQ(login.id, 1234);
    EXPECT_EQ(login.userName, "dog");
    EXPECT_EQ(login.money, 5000);
    EXPECT_EQ(login.cash, 12);
    // Minus one must survive as a signed 64-bit value.
    EXPECT_EQ(login.facebookId, -1);
    EXPECT_EQ(login.introduce, "hi");
    EXPECT_FALSE(login.isFriend);
    EXPECT_EQ(login.level, 3);
    EXPECT_EQ(login.maxMp, 30);
    ASSERT_EQ(login.inventory.size(), 1u);
    // The inventory is keyed by plain integers, so the category is cast for the lookup; the stat
    // maps below are keyed by the enum itself.
    const auto& equipment = login.inventory.at(static_cast<int32_t>(ItemCategory::EQUIPMENT));
    EXPECT_EQ(equipment.maxSlotCount, 40);
    ASSERT_EQ(equipment.items.size(), 1u);
    const auto& item = equipment.items.at(0);
    EXPECT_EQ(item.itemId, 555);
    EXPECT_EQ(item.userId, 77);
    EXPECT_EQ(item.itemTypeId, 2001);
    EXPECT_EQ(item.properties.at(3), 15);
    EXPECT_EQ(item.materials.at(9), 2);
    EXPECT_EQ(item.level, 2);
    EXPECT_EQ(item.maxMp, 20);
    EXPECT_TRUE(item.isPreserve);
    ASSERT_EQ(login.itemEquipments.size(), 1u);
    // The two items have different ids, so a mix-up of inventory and equipment would show here.
    EXPECT_EQ(login.itemEquipments.at(30000).itemId, 556);
    EXPECT_EQ(login.visitMapIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(login.startedQuestIds, (std::vector<int32_t>{1001}));
    EXPECT_EQ(login.baseStatMap.at(ZelkUserStat::MINING_ATTACK), 9);
    EXPECT_EQ(login.currentStatMap.at(ZelkUserStat::MAX_HP), 250);
    // The last line of the body starts with this list: count 2, then 11 and 12. The 0 after them
    // is the weapon index, not a third skill.
    EXPECT_EQ(login.usableSkillList, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(login.equipWeaponIndex, 0);
    EXPECT_EQ(login.water, 70);
    EXPECT_EQ(login.maxWater, 100);
    EXPECT_EQ(login.responseCode, 0);
    // The quest details and the skill action id are not in the body, so a decoded login starts
    // with none.
    EXPECT_TRUE(login.startedQuestDetailDatas.empty());
    EXPECT_EQ(login.skillActionId, 0);
}

TEST(RecordDecode, ZelkRoomDetailDataCarriesMembersPortalsAndTheme) {
    WireBytes w;
    // RoomDetailData: one user
    w.Int32(1);
    // The id comes before the game index: 1234 identifies the user, and 3 is the index used inside
    // the room.
    w.Int32(1234).Int32(3).Text("dog");                     // id, gameIndex, name
    w.Int32(90).Int32(100).Int32(3);                          // hp, maxHp, level
    w.Int32(0);                                           // itemEquipments {}
    // Presence byte 1, then five integers: player index 3, base position 10000 and -20000, and no
    // movement.
    w.Byte(1).Int32(3).Int32(10000).Int32(-20000).Int32(0).Int32(0);  // move
    w.Int32(1);                                           // size
    // The record has a presence byte of its own, then its game index 3 and a map with the single
    // pair 1 and 4.
    w.Byte(1).Int32(3).Int32(1).Int32(1).Int32(4);                // customize {gameIndex 3, {1: 4}}
    w.Int32(2);                                           // equipWeaponIndex
    w.Text("room").Int32(9).Int32(3).Int32(3).Int32(0).Int32(4);  // roomName .. maxUser
    // RPGRoomDetailData
    w.Int32(101);                                         // mapId
    w.Int32(1);                                           // monsterList
    // The monster's own id, 88, takes eight bytes, while its game index 7 just before it takes
    // four.
    w.Int32(0).Int32(7).Int64(88).Int32(3001).Int32(1).Int32(50).Int32(50).Int32(2);
    // Presence byte 0 means that no move bytes follow, so the next four bytes are the size. A
    // reader that expected a move here would run into the lists below.
    w.Byte(0).Int32(2);                                     // move missing, size
    // Empty lists are not left out: each takes a four-byte zero count.
    w.Int32(0).Int32(0).Int32(0);                             // objectList, itemList, attackList
    // One area: its first value 5, presence byte 1, then start x, start z, end x and end z.
    w.Int32(1).Int32(5).Byte(1).Int32(0).Int32(0).Int32(10000).Int32(10000);  // interactiveAreas
    // Level 2 comes before the portal's area and the target theme 4 after it, so both checks below
    // depend on the area taking exactly four integers.
    w.Int32(1).Int32(2).Byte(1).Int32(10000).Int32(0).Int32(29999).Int32(0).Int32(4);  // portals
    w.Int32(300000).Int32(159999);                          // width, height
    // ZelkRoomDetailData
    w.Int32(7).Int32(2).Text("Old Town").Text("map_07");

    const auto room = ByteConverter::GetObject<ZelkRoomDetailData>(w.Bytes());
    ASSERT_EQ(room.userList.size(), 1u);
    const auto& user = room.userList[0];
    EXPECT_EQ(user.id, 1234);
    EXPECT_EQ(user.gameIndex, 3);
    EXPECT_EQ(user.name, "dog");
    ASSERT_NE(user.move, nullptr);
    EXPECT_EQ(user.move->baseZ, -20000);
    ASSERT_NE(user.customize, nullptr);
    EXPECT_EQ(user.customize->partEquipments.size(), 1u);
    EXPECT_EQ(user.equipWeaponIndex, 2);
    EXPECT_EQ(room.roomName, "room");
    EXPECT_EQ(room.myIndex, 3);
    EXPECT_EQ(room.maxUser, 4);
    EXPECT_EQ(room.mapId, 101);
    ASSERT_EQ(room.monsterList.size(), 1u);
    EXPECT_EQ(room.monsterList[0].gameIndex, 7);
    EXPECT_EQ(room.monsterList[0].monsterId, 88);
    // The user above has a move and the monster has none, so both forms of the optional part are
    // read in one body.
    EXPECT_EQ(room.monsterList[0].move, nullptr);
    EXPECT_EQ(room.monsterList[0].size, 2);
    ASSERT_EQ(room.interactiveAreas.size(), 1u);
    EXPECT_EQ(room.interactiveAreas[0].area->endX, 10000);
    ASSERT_EQ(room.portals.size(), 1u);
    EXPECT_EQ(room.portals[0].portalLevel, 2);
    EXPECT_EQ(room.portals[0].targetMapTheme, 4);
    // Width and height are divided by 10000 and the fraction is dropped: 300000 gives 30, and
    // 159999 gives 15 rather than 16.
    EXPECT_EQ(room.MapSize(), (std::pair<int32_t, int32_t>{30, 15}));
    // The wire value 7 is turned into the enum by the member.
    EXPECT_EQ(room.MapTheme(), Zelk::Network::MetaData::MapTheme::CITY_TOWN);
    EXPECT_EQ(room.themeLevel, 2);
    EXPECT_EQ(room.mapName, "Old Town");
    EXPECT_EQ(room.textureResource, "map_07");
}

// Equipment has the value 1 and consumables 0, so a map sorted by key would swap the two. The body
// sends equipment first, and iteration has to keep that order.
TEST(RecordDecode, ShopItemMapIsKeyedByCategoryInWireOrder) {
    WireBytes w;
    w.Byte(1).Int32(9).Int64(1).Int64(2);  // IAData
    w.Int32(31);                     // shopId
    w.Int32(2);
    // Category 1 with one item in slot 0: type 2001, price type 1 (cash), price 300, and one
    // property 30003 with the value 5.
    w.Int32(1).Int32(1).Int32(0).Int32(2001).Int32(1).Int32(300).Int32(1).Int32(30003).Int32(5);
    // A category without items is still sent and must appear in the map, which is why two entries
    // are expected.
    w.Int32(0).Int32(0);
    const auto shop = ByteConverter::GetObject<IAShopData>(w.Bytes());
    ASSERT_EQ(shop.itemMap.size(), 2u);
    EXPECT_EQ(shop.itemMap.begin()->first, ItemCategory::EQUIPMENT);
    EXPECT_EQ(std::next(shop.itemMap.begin())->first, ItemCategory::CONSUMABLE);
    const auto& slot = shop.itemMap.at(ItemCategory::EQUIPMENT).items.at(0);
    EXPECT_EQ(slot.itemTypeId, 2001);
    EXPECT_EQ(slot.priceType, PriceType::PRICE_TYPE_CASH);
    EXPECT_EQ(slot.price, 300);
    EXPECT_EQ(slot.properties.at(ItemProperty::STR), 5);
}

// The party index is not on the wire, so decoding leaves it at 0 and the slot has to be filled in
// afterwards.
TEST(RecordDecode, PartyMemberKeepsItsSlotNumberZeroUntilTheModelSetsIt) {
    WireBytes w;
    // The empty text is still written, so the fields after it keep their places.
    w.Int32(8).Text("cat").Int32(4).Int32(0).Text("").Int32(101).Int32(3).Int32(0).Byte(1).Int64(1700000000000LL);
    const auto member = ByteConverter::GetObject<PartyMemberData>(w.Bytes());
    EXPECT_EQ(member.nickname, "cat");
    EXPECT_TRUE(member.isLogin);
    // The time exceeds 32 bits, so it must be read as eight bytes.
    EXPECT_EQ(member.lastLoginTime, 1700000000000LL);
    EXPECT_EQ(member.partyIndex, 0);
}

TEST(RecordEncode, RequestBodiesHaveTheirFixedSizes) {
    SkillRequestData skill;
    skill.skillTypeId = 5;
    // The cast parameters are optional on the wire. They are set here, so the body has presence
    // byte 1 and five zero integers in their place.
    skill.castParamData = std::make_shared<CastParamData>();
    skill.skillRequestId = 1;
    const auto skillBytes = ByteConverter::ToByteArray(skill);
    WireBytes expectedSkill;
    // The first byte is the presence byte of the request itself. The size adds up as 1 + 4 + 1 + 5
    // * 4 + 8 = 34, with the request id widened to eight bytes at the end.
    expectedSkill.Byte(1).Int32(5).Byte(1).Int32(0).Int32(0).Int32(0).Int32(0).Int32(0).Int64(1);
    EXPECT_EQ(skillBytes.size(), 34u);
    EXPECT_EQ(skillBytes, expectedSkill.Bytes());

    IAChooseFeedbackData choose;
    choose.interactionSessionId = 900000000001LL;
    choose.interactionId = 42;
    choose.optionId = 3;
    WireBytes expectedChoose;
    // The leading presence byte, two ids of eight bytes and the option's four bytes give 1 + 8 + 8
    // + 4 = 21.
    expectedChoose.Byte(1).Int64(900000000001LL).Int64(42).Int32(3);
    EXPECT_EQ(ByteConverter::ToByteArray(choose), expectedChoose.Bytes());
    EXPECT_EQ(expectedChoose.Bytes().size(), 21u);

    MoveData move;
    move.playerIndex = 3;
    move.baseX = 10000;
    move.baseZ = -20000;
    move.moveX = 1;
    move.moveZ = -1;
    WireBytes expectedMove;
    expectedMove.Int32(3).Int32(10000).Int32(-20000).Int32(1).Int32(-1);
    // With true as the second argument the record is written without the leading presence byte, so
    // the body is just five integers, 20 bytes.
    EXPECT_EQ(ByteConverter::ToByteArray(move, true), expectedMove.Bytes());
    // Decoding expects this form without the leading byte, so the same bytes can be read straight
    // back.
    EXPECT_EQ(ByteConverter::GetObject<MoveData>(expectedMove.Bytes()).baseZ, -20000);
}
