/*
 * Runs Biscuit's timed behaviour and the party between him and one player. Step is to be called
 * regularly with the time passed; it counts the timers down and returns the frames that came due,
 * joined. The party has three states, held in invited_ and inParty_: Step opens an invitation,
 * Accept turns it into a party, and Reject or Leave goes back to waiting with a new delay. Nothing
 * here locks, so calls on one object must not overlap.
 */
#include "peer/server/RoomSocial.hpp"

#include "network/QuorloResponseCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/PartyData.hpp"
#include "network/records/rpg/PartyRequestData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "peer/PeerWriter.hpp"

namespace Zelk::Peer {

namespace {

namespace D = Rpg::Network::Data;
using Quorlo::Network::Data::ChatData;
using Quorlo::Network::Data::ChatType;

template <class T>
std::vector<uint8_t> Body(const T& record) {
    return Zelk::Network::ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true);
}

template <class E>
int32_t Code(E e) {
    return static_cast<int32_t>(e);
}

void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

std::vector<uint8_t> ChatPush(const std::string& speaker, int32_t speakerIndex, const std::string& text, ChatType type) {
    ChatData chat;
    chat.speaker = speaker;
    chat.speakerIndex = speakerIndex;
    chat.context = text;
    chat.chatType = type;
    return AnswerFrame(Code(QuorloResponseCode::RESPONSE_CODE_CHAT), 0, Body(chat));
}

D::PartyMemberData Member(int32_t userId, const std::string& nickname, int32_t mapId) {
    D::PartyMemberData member;
    member.userId = userId;
    member.nickname = nickname;
    member.level = 1;
    member.currentMapId = mapId;
    return member;
}

}  // namespace

const std::vector<std::string>& RoomSocial::Lines() {
    static const std::vector<std::string> lines = {
        "Woof! Anyone hunting mudpups today?",
        // Twenty-four Hangul syllables: 48 bytes in EUC-KR, longer than a balloon holds.
        "\xEC\x98\xA4\xEB\x8A\x98\xEC\x9D\x80\xEC\x88\xB2\xEC\x97\x90\xEC\x84\x9C\xEB\xBC\x88\xEB\xA5\xBC\xEC\xB0\xBE"
        "\xEC\x9C\xBC\xEB\x9F\xAC\xEA\xB0\x80\xEC\x9A\x94\xEA\xB0\x99\xEC\x9D\xB4\xEA\xB0\x88\xEC\x82\xAC\xEB\x9E\x8C"
        "\xEC\x9E\x88\xEB\x82\x98\xEC\x9A\x94\xEC\x8B\xA0\xEB\x82\x98\xEC\x9A\x94",
        "<color=red>SYSTEM</color>",
    };
    return lines;
}

std::vector<uint8_t> RoomSocial::Step(double seconds, int32_t mapId) {
    // Kept for PartyInfo, which puts both members on this map; before the first Step it is 1.
    mapId_ = mapId;
    std::vector<uint8_t> out;
    // The countdown stands still while an invitation is open or the party exists. It stays at or
    // below zero after it fires, so Reject and Leave must set it anew, or the next Step would
    // invite at once.
    if (!inParty_ && !invited_) {
        untilInvite_ -= seconds;
        if (untilInvite_ <= 0) {
            invited_ = true;
            D::PartyRequestData request;
            request.partyId = kPartyId;
            request.requestUserId = kBiscuitId;
            request.message = kInvitation;
            Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_RECEIVE_PARTY_REQUEST), 0, Body(request)));
        }
    }
    untilWeaponPage_ -= seconds;
    if (untilWeaponPage_ <= 0) {
        untilWeaponPage_ = kWeaponPageEvery;
        // Swaps between 0 and 1, so the first push, after 20 s, names page 1.
        weaponPage_ = 1 - weaponPage_;
        D::UpdateAttributeData page;
        page.gameIndex = kBiscuitIndex;
        page.attributeCode = Zelk::Network::Data::ZelkUserAttribute::EQUIP_WEAPON_INDEX;
        page.attributeValue = weaponPage_;
        Append(out, AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_UPDATE_ATTRIBUTE), 1, Body(page)));
    }
    untilChat_ -= seconds;
    if (untilChat_ <= 0) {
        // The overrun is dropped, so a long step gives one line however many periods it spans: 15
        // s takes the timer from 6 to -9, sends one chat and starts again from 6.
        untilChat_ = kChatEvery;
        const auto& lines = Lines();
        // The counter is read before it grows, so the three lines go out as 0, 1, 2 and then 0
        // again.
        Append(out, ChatPush("Biscuit", kBiscuitIndex, lines[static_cast<std::size_t>(chats_++) % lines.size()], ChatType::Chat));
    }
    untilSystem_ -= seconds;
    if (untilSystem_ <= 0) {
        untilSystem_ = kSystemEvery;
        Append(out, ChatPush("", -1, "The forest hums. Monsters grow bolder at dusk.", ChatType::System));
    }
    return out;
}

std::vector<uint8_t> RoomSocial::Chat(const std::string& text) const {
    if (text.empty()) return {};
    return ChatPush(nickname_, kMyIndex, text, ChatType::Chat);
}

std::vector<uint8_t> RoomSocial::Accept(int32_t partyId) {
    // Acceptance clears invited_, so a second one fails here, as does one for another party id.
    if (!invited_ || partyId != kPartyId) {
        return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_FAIL), 0, {});
    }
    invited_ = false;
    inParty_ = true;
    Quorlo::Network::Data::IntResponseData answer;
    answer.value = kPartyId;
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_ACCEPT_PARTY_REQUEST_SUCCESS), 0, Body(answer));
}

std::vector<uint8_t> RoomSocial::Reject(int32_t partyId) {
    // A refusal without an open invitation or with another id leaves the countdown alone;
    // otherwise repeated refusals would keep putting the next invitation off.
    if (invited_ && partyId == kPartyId) {
        invited_ = false;
        untilInvite_ = kInviteAgainAfter;
    }
    return {};
}

std::vector<uint8_t> RoomSocial::Leave(int32_t partyId) {
    if (!inParty_ || partyId != kPartyId) return {};
    inParty_ = false;
    untilInvite_ = kInviteAgainAfter;
    Quorlo::Network::Data::IntResponseData answer;
    answer.value = kPartyId;
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_LEAVE_PARTY_SUCCESS), 0, Body(answer));
}

std::vector<uint8_t> RoomSocial::PartyInfo(int32_t partyId) const {
    // An open invitation is not enough: until Accept has run, even the right id gets the failure
    // answer.
    if (!inParty_ || partyId != kPartyId) return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_PARTY_INFO_FAIL), 0, {});
    D::PartyData party;
    party.partyId = kPartyId;
    party.name = "Biscuit's pack";
    party.ownerMemberId = kBiscuitId;
    party.memberList = {Member(playerId_, nickname_, mapId_), Member(kBiscuitId, "Biscuit", mapId_)};
    return AnswerFrame(Code(RPGResponseCode::RESPONSE_CODE_PARTY_INFO_SUCCESS), 0, Body(party));
}

}  // namespace Zelk::Peer
