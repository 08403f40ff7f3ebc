/*
 * Tells which record type the body of an answer holds and whether it is one record or a list,
 * given the answer code. The knowledge sits in one constant table whose order is checked at
 * compile time, and the lookup relies on that order for its binary search. The type names are the
 * short names under which RecordRegistry keeps its entries, so a code leads to a name here and the
 * name to a decoder there. Nothing is modified at run time, so the functions need no lock and no
 * particular order of calls.
 */
#include "network/ResponseCodeMap.hpp"

#include <algorithm>
#include <array>

namespace {

// Rows are ordered by the numeric value of the code, across all three enumerations, so a new row
// goes where its number belongs and not beside a similar name. The order also means that the
// Quorlo codes listed here are all below the RPG codes, and those below the Zelk codes. The type
// name is plain text that the compiler doesn't compare with the registered records. Object or List
// must match the body: RESPONSE_CODE_WORLDMAP carries a list of WorldmapData,
// RESPONSE_CODE_UPDATE_WORLDMAP a single one, and AnswerAs returns null when asked for the other
// form.
constexpr ResponseCodeMap kTable[] = {
    {QuorloResponseCode::RESPONSE_CODE_CHAT, "ChatData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_USERINFO, "ZelkLoginData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_AD_FRIEND, "FriendChatMQData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_PINGCHECK, "Int64ResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_OBTAIN_ITEM, "ZelkItemData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_USER_DELETION, "UserDeletionData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_ROOMENTER_SUCCESS, "ZelkRoomDetailData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_LOGIN_SUCCESS, "ZelkLoginData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_REGISTRATION_SUCCESS, "ZelkLoginData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_ENTER_USER, "ZelkUserRoomMemberData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_LEAVE_PLAYER, "IntResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_LIST, "FriendData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_ADD_SUCCESS, "FriendData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_SEARCH_USER_SUCCESS, "RPGUserData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_CHAT_LIST, "FriendChatData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_DELETE, "Int64ResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_UNCHECKED_LIST, "FriendData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_UNCHECKED_NEXT, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_INAPP_SUCCESS, "Int64ResponseData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_SHOP_BUY_ITEM_SUCCESS, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_SHOP_SELL_ITEM_SUCCESS, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_CHAT_LIST_APPEND, "FriendChatData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_FRIEND_CHAT_LIST_RECENT, "FriendChatData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_SHOP_BUY_ITEM_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_PHONE_VERIFICATION_CHECK_SUCCESS, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_TOAST_MESSAGE, "StringResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_ERROR_REGISTRATION_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_ERROR_FRIEND_ADD_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_ERROR_INAPP_FAIL, "Int64ResponseData", ResponseDataType::List},
    {QuorloResponseCode::RESPONSE_CODE_ERROR_NICKNAME_SPECIAL, "EmptyResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_ERROR_PHONE_UNAUTHENTICATED, "StringResponseData", ResponseDataType::Object},
    {QuorloResponseCode::RESPONSE_CODE_COMMON_SEARCH_USER_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_PLAYERDIE, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE, "UpdateAttributeData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_EQUIPMENT, "ZelkUserRoomMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ACTION, "ActionData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ATTACKED, "AttackedData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_INVENTORY_UPDATE_ITEM, "ZelkItemData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_SKILL_FAIL, "SkillRequestData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_SKILL_USE, "SkillUseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_SKILL_AVAILABLE, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_MOVE, "MoveData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_STOP, "StopData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_ENTER_ITEM, "ItemRoomMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ENTER_MONSTER, "MonsterRoomMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ENTER_OBJECT, "ObjectRoomMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ENTER_ATTACK, "AttackRoomMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_OBTAIN_FIELD_ITEM, "ObtainFieldItemData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_SKILL_COOLTIME, "SkillCooltimeData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_QUEST_VAR, "QuestVarData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_QUEST_MARKER, "QuestMarkerData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_GAIN_USER_EXP, "ExpGainData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_LEVELUP_USER, "LevelUpData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_RUBLE, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_CASH, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_ACCEXP, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_SKILLS, "Int64ResponseData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_DAMAGE, "DamageData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ITEM_USE, "ItemUseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_AIM, "AimData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_RECEIVE_PARTY_REQUEST, "PartyRequestData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_REJECT_PARTY_REQUEST, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_JOIN_PARTY, "PartyMemberData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_LEAVE_PARTY, "PartyMemberIdData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_DELEGATED_PARTY, "PartyMemberIdData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_BANNED_PARTY_MEMBER, "PartyMemberIdData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_BASE_STAT, "UpdateStatData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_MOVE_AVAILABLE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ACTION_AVAILABLE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_UPDATE_CURRENT_STAT, "UpdateStatData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_EQUIP_ITEM_SUCCESS, "Int64ResponseData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_IA_NONE, "Int64ResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_IA_DIALOG, "IADialogData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_IA_CHOOSE, "IAChooseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_IA_TELEPORT_JAMMER, "IATeleportJammerData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_IA_SHOP_DIALOG, "IAShopData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_TEXT, "TextData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_MONSTERTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ACTIONTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ATTACKTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ITEMTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_SKILLTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_OBJECTTYPE, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_QUEST, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ITEMPROPERTY, "MetaContentData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_MONSTERTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ACTIONTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ATTACKTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ITEMTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_OBJECTTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_QUEST_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_ITEMPROPERTY_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_META_SKILLTYPE_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_SUCCESS, "ItemAmountData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_USE_ITEM_FAIL, "Int64ResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_REMOVE_ITEM_FAIL, "Int64ResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_QUEST_DETAIL_LIST, "QuestDetailData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_QUEST_START, "QuestDetailData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_QUEST_FINISH, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_QUEST_FINISHED_LIST, "QuestDetailData", ResponseDataType::List},
    {RPGResponseCode::RESPONSE_CODE_SEND_PARTY_REQUEST_SUCCESS, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_CREATE_PARTY_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_LEAVE_PARTY_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_DELETE_PARTY_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_DELEGATE_PARTY_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_BAN_PARTY_MEMBER_SUCCESS, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_PARTY_INFO_SUCCESS, "PartyData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_PARTY_INFO_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_SEND_PARTY_REQUEST_FAIL, "IntResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_CREATE_PARTY_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_LEAVE_PARTY_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_DELETE_PARTY_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_DELEGATE_PARTY_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {RPGResponseCode::RESPONSE_CODE_BAN_PARTY_MEMBER_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_EQUIPMENT_LEVELUP_SUCCESS, "EquipmentLevelupResultData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_EQUIPMENT_LEVELUP_EXPECT, "EquipmentLevelupResultData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_EQUIPMENT_UPGRADE_EXPECT, "EquipmentUpgradeResultData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_EQUIPMENT_UPGRADE, "EquipmentUpgradeResultData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_LEVELUP, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_IA_EQUIPMENT_UPGRADE, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_IA_WORLDMAP_WARP, "WorldmapData", ResponseDataType::List},
    {ZelkResponseCode::RESPONSE_CODE_IA_ITEM_TRANSFORM, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_META_ITEMMATERIAL, "MetaContentData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_META_ITEMMATERIAL_UPTODATE, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_WORLDMAP, "WorldmapData", ResponseDataType::List},
    {ZelkResponseCode::RESPONSE_CODE_WORLDMAP_WARP, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_GAMEOVER, "GameOverData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_UPDATE_WORLDMAP, "WorldmapData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_WORLDMAP_WARP_FAIL, "EmptyResponseData", ResponseDataType::Object},
    {ZelkResponseCode::RESPONSE_CODE_UPDATE_ITEM_MP, "Int64ResponseData", ResponseDataType::List},
};

// Compares each row with the one before it, which is enough for the whole table: if every
// neighbour pair rises, every later code is larger than every earlier one. Being constexpr, it can
// run inside the static_assert below and costs nothing at run time. Codes 10, 20, 40 pass; 10, 40,
// 20 fail at the last pair.
constexpr bool SortedWithoutDuplicates() {
    // Starts at 1 because row i is compared with row i - 1; starting at 0 would index before the
    // table.
    for (std::size_t i = 1; i < std::size(kTable); ++i) {
        // Equality is refused as well as a falling value. With codes 10, 20, 20 the search would
        // stop at the first 20, and the second row, perhaps with another type, could never be
        // found.
        if (kTable[i - 1].code >= kTable[i].code) return false;
    }
    return true;
}
// Stops the build when a row is misplaced or repeated, and also when an enumerator's value changes
// in its own header so that the order here no longer holds. Without it, a misplaced row would show
// only as a lookup that misses codes which are in the table. It says nothing about codes that have
// no row; those are met at run time as a null from GetResponseType.
static_assert(SortedWithoutDuplicates(), "each answer code is declared once, in ascending order");

}  // namespace

// Nothing is built on the call: the span views the constant table itself, so it is cheap to ask
// for, stays valid for the whole run of the program and lists the rows in ascending order of code.
std::span<const ResponseCodeMap> ResponseCodeMap::BuildResponseTable() { return kTable; }

// Returns a pointer to the table's own row, so the caller never frees it and the same code gives
// the same pointer each time. Null means that the code has no row, which differs from a row naming
// EmptyResponseData: that one is a known answer with its own record type. Callers have to test for
// null before reading the type.
const ResponseCodeMap* ResponseCodeMap::GetResponseType(int32_t code) {
    // Finds the first row whose code is not below the one sought, in about eight comparisons for a
    // table of this size. This is correct only because the rows ascend. The comparator takes a row
    // on the left and a bare number on the right, the argument order lower_bound uses, so no dummy
    // row has to be made for the search.
    const auto* it = std::lower_bound(std::begin(kTable), std::end(kTable), code,
                                      [](const ResponseCodeMap& entry, int32_t v) { return entry.code < v; });
    // The end test has to come first, since the end position holds no row to read. The equality
    // test then rejects a gap between codes: with rows 10, 20, 40, a search for 20 returns its
    // row, 30 stops at 40 and gives null, and 50 reaches the end and gives null.
    return it != std::end(kTable) && it->code == code ? it : nullptr;
}

// Collects each type name of the table once, in the order of first appearance, which is the order
// of the lowest code using it. ChatData comes first and ZelkLoginData second; the later rows that
// name ZelkLoginData again add nothing. Whether a type arrives as an object or as a list is not
// part of the result, so WorldmapData, used in both forms, is listed once. The vector is made anew
// on each call, while the views in it refer to the table's string literals and stay valid after
// the vector is gone.
std::vector<std::string_view> ResponseCodeMap::GetResponseDataTypes() {
    std::vector<std::string_view> types;
    for (const auto& entry : kTable) {
        // The comparison is by characters and not by address, so two rows spelling the same name
        // match even if their literals are stored separately. Searching the result so far takes
        // time proportional to rows times distinct names, which is little for this table, and it
        // keeps the order of first appearance that a sort or a set would lose.
        if (std::find(types.begin(), types.end(), entry.targetType) == types.end()) types.push_back(entry.targetType);
    }
    return types;
}
