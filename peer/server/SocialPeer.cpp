/*
 * Turns one decoded request frame into a Reply that holds ready-made answer frames, plus any
 * frames due later. Answer handles the nickname search and friend requests itself and sends the
 * party codes on to PartyRequest, which passes invitations to Invite. The parties live in one
 * vector guarded by mutex_, which Answer takes before the party code runs; the private helpers
 * rely on that lock and take none. Party pointers point into the vector, so each branch must
 * finish reading through one before it adds or removes parties. A reply with handled left false
 * tells the caller that the request was not answered here.
 */
#include "peer/server/SocialPeer.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "network/QuorloRequestCode.hpp"
#include "network/QuorloResponseCode.hpp"
#include "network/RPGRequestCode.hpp"
#include "network/RPGResponseCode.hpp"
#include "network/codec/ByteConverter.hpp"
#include "network/codec/ByteReader.hpp"
#include "network/records/common/FriendData.hpp"
#include "network/records/common/IntResponseData.hpp"
#include "network/records/rpg/PartyMemberIdData.hpp"
#include "network/records/rpg/RPGUserData.hpp"
#include "network/records/rpg/UpdateAttributeData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/SamplePlayers.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {

namespace {

using Rpg::Network::Data::PartyData;
using Rpg::Network::Data::PartyMemberData;
using Zelk::Network::ByteConverter;
using Q = QuorloRequestCode;
using QA = QuorloResponseCode;
using R = RPGRequestCode;
using RA = RPGResponseCode;

constexpr auto kJoinDelay = std::chrono::seconds(1);
// How long ago the offline sample players were last signed in.
constexpr int64_t kOfflineForMillis = 2LL * 60 * 60 * 1000;
// Bob's health as his join reports it.
constexpr int32_t kJoinedMaxHp = 240;
constexpr int32_t kJoinedHp = 180;

// Makes a scoped enum value comparable with the plain integer in RequestFrame::code and usable as
// the code of an answer frame. The same helper serves the request and response enums.
template <class C>
constexpr int32_t Code(C c) {
    return static_cast<int32_t>(c);
}

template <class T>
std::vector<uint8_t> Frame(int32_t code, const T& record) {
    return AnswerFrame(code, 0, ByteConverter::ToByteArray(record, /*ignoreNullBit=*/true));
}

std::vector<uint8_t> Empty(int32_t code) { return AnswerFrame(code, 0, {}); }

std::vector<uint8_t> Int(int32_t code, int32_t value) {
    Quorlo::Network::Data::IntResponseData record;
    record.value = value;
    return Frame(code, record);
}

// Answers can carry several frames, or several records, back to back in one buffer. The order of
// the calls is the order on the wire.
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& frame) { out.insert(out.end(), frame.begin(), frame.end()); }

int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Reads the body as a row of 32-bit integers, eight at most. A tail shorter than four bytes is
// dropped: an 11-byte body gives two values, and an empty body gives an empty list, so callers
// must check the size before indexing.
std::vector<int32_t> Ints(const std::vector<uint8_t>& body) {
    std::vector<int32_t> values;
    Zelk::Network::ByteReader reader(body);
    while (reader.Remaining() >= 4 && values.size() < 8) values.push_back(reader.GetInt32());
    return values;
}

// Builds the list entry for a signed-in player and for an invited sample player alike. The map is
// set to the field and the login flag to true whatever the player is doing; neither is looked up.
PartyMemberData MemberOf(int32_t id, const std::string& nickname, int32_t level) {
    PartyMemberData member;
    member.userId = id;
    member.nickname = nickname;
    member.level = level;
    member.currentMapId = WorldPeer::kFieldMap;
    member.isLogin = true;
    return member;
}

}  // namespace

// Expects mutex_ to be held. The pointer returned leads into parties_ and is invalid once a party
// is added or erased. A player is in one party at most, because creating and inviting both check
// here first, so the first match is the only one.
SocialPeer::Party* SocialPeer::Find(int32_t playerId) {
    for (auto& party : parties_) {
        for (const auto& member : party.members) {
            if (member.userId == playerId) return &party;
        }
    }
    return nullptr;
}

// Expects mutex_ to be held and invalidates pointers from Find. It does not touch the owner field,
// so a leaving owner must be replaced before this call.
void SocialPeer::Leave(int32_t playerId) {
    for (auto& party : parties_) {
        std::erase_if(party.members, [&](const PartyMemberData& m) { return m.userId == playerId; });
    }
    // Parties emptied by the step above go in a second pass, since erasing them inside the loop
    // would upset the iteration. A party with members left stays, even if they are all sample
    // players.
    std::erase_if(parties_, [](const Party& p) { return p.members.empty(); });
}

// Takes the lock itself, so it must not be called from PartyRequest or Invite, where the same
// non-recursive mutex is already held. The result is a copy that stays valid after the lock is
// released. Its name is not filled in, unlike in the party info answer.
PartyData SocialPeer::PartyOf(int32_t playerId) const {
    std::lock_guard lock(mutex_);
    PartyData data;
    for (const auto& party : parties_) {
        for (const auto& member : party.members) {
            if (member.userId != playerId) continue;
            data.partyId = party.id;
            data.ownerMemberId = party.owner;
            data.memberList = party.members;
            return data;
        }
    }
    return data;
}

SocialPeer::Reply SocialPeer::Answer(const RequestFrame& frame, const PlayerRecord& me) {
    const int32_t code = frame.code;
    Reply reply;
    if (code == Code(Q::REQUEST_CODE_SEARCH_USER)) {
        reply.handled = true;
        // The whole body is the nickname, with no length prefix or terminator.
        const std::string nickname(frame.body.begin(), frame.body.end());
        Rpg::Network::Data::RPGUserData user;
        // Sample players are tried first, so one of them hides a signed-in player with the same
        // nickname.
        if (const auto* sample = SampleByName(nickname)) {
            user.id = sample->id;
            user.nickname = sample->nickname;
            user.introduce = sample->introduce;
            user.isLogin = sample->online;
            user.lastLoginTime = sample->online ? NowMillis() : NowMillis() - kOfflineForMillis;
            user.level = sample->level;
            user.itemEquipments = WorldPeer::Equipment(sample->outfit, sample->id);
        } else if (const auto known = players_.FindByName(nickname); known && !nickname.empty()) {
            user.id = known->id;
            user.nickname = known->nickname;
            user.introduce = "Woof!";
            // Only a search for oneself reports a login; another player found in the book is shown
            // as signed out.
            user.isLogin = known->id == me.id;
            user.lastLoginTime = NowMillis();
            user.level = 1;
            user.itemEquipments = WorldPeer::Equipment(0, known->id);
        } else {
            reply.now = Empty(Code(QA::RESPONSE_CODE_COMMON_SEARCH_USER_FAIL));
            return reply;
        }
        reply.now = Frame(Code(QA::RESPONSE_CODE_COMMON_SEARCH_USER_SUCCESS), user);
        return reply;
    }
    if (code == Code(Q::REQUEST_CODE_FRIEND_ADD)) {
        reply.handled = true;
        const std::string text(frame.body.begin(), frame.body.end());
        int32_t id = 0;
        try {
            // The id arrives as decimal text, not as a binary integer. std::stol throws on text
            // without a leading number and on a value out of range; both cases become id 0 through
            // the handler below.
            id = static_cast<int32_t>(std::stol(text));
        } catch (const std::exception&) {
            id = 0;
        }
        const auto* sample = SampleById(id);
        // The null test must stay first, as the next one reads through the pointer. Unknown ids,
        // sample players that take no friends and the player's own id share one failure answer.
        // Nothing is stored on success either: the friendship exists only in the reply.
        if (sample == nullptr || !sample->acceptsFriends || id == me.id) {
            reply.now = Empty(Code(QA::RESPONSE_CODE_ERROR_FRIEND_ADD_FAIL));
            return reply;
        }
        Quorlo::Network::Data::FriendData data;
        data.id = sample->id;
        data.nickname = sample->nickname;
        data.isLogin = sample->online;
        data.level = sample->level;
        data.lastLoginTime = NowMillis();
        reply.now = Frame(Code(QA::RESPONSE_CODE_COMMON_FRIEND_ADD_SUCCESS), data);
        return reply;
    }
    static constexpr R kParty[] = {R::REQUEST_CODE_CREATE_PARTY, R::REQUEST_CODE_SEND_PARTY_REQUEST,
                                   R::REQUEST_CODE_LEAVE_PARTY,  R::REQUEST_CODE_DELETE_PARTY,
                                   R::REQUEST_CODE_DELEGATE_PARTY, R::REQUEST_CODE_BAN_PARTY_MEMBER,
                                   R::REQUEST_CODE_PARTY_INFO};
    // Codes outside the list leave with handled still false and without waiting for the lock. A
    // new party request needs an entry in this list as well as a case in PartyRequest.
    if (std::none_of(std::begin(kParty), std::end(kParty), [&](R c) { return Code(c) == code; })) return reply;
    // Held until the reply is complete, so finding a party, changing it and describing it form one
    // step for other threads.
    std::lock_guard lock(mutex_);
    return PartyRequest(code, Ints(frame.body), me);
}

SocialPeer::Reply SocialPeer::PartyRequest(int32_t code, const std::vector<int32_t>& args, const PlayerRecord& me) {
    Reply reply;
    reply.handled = true;
    Party* party = Find(me.id);
    // For most party codes the first value is a party id, but for an invitation it is the invited
    // user's id. A missing value counts as 0, which matches no party because the ids start at 501.
    const int32_t first = args.empty() ? 0 : args[0];
    const bool named = party != nullptr && party->id == first;  // the request names the player's party
    const bool owner = named && party->owner == me.id;
    // Leaves out the requesting player, so an owner can neither ban himself nor hand the party to
    // himself.
    const auto isMember = [&](int32_t id) {
        return party != nullptr && id != me.id &&
               std::any_of(party->members.begin(), party->members.end(), [&](const auto& m) { return m.userId == id; });
    };
    switch (static_cast<R>(code)) {
        case R::REQUEST_CODE_CREATE_PARTY:
            if (party != nullptr || me.id == 0) {
                reply.now = Empty(Code(RA::RESPONSE_CODE_CREATE_PARTY_FAIL));
                break;
            }
            // The counter moves on with each creation and is not wound back on deletion: the first
            // party is 501, the next 502, even if 501 is gone by then. The creator is both the
            // owner and the first member.
            parties_.push_back(Party{nextPartyId_++, me.id, {MemberOf(me.id, me.nickname, 1)}});
            reply.now = Int(Code(RA::RESPONSE_CODE_CREATE_PARTY_SUCCESS), parties_.back().id);
            break;
        case R::REQUEST_CODE_PARTY_INFO: {
            if (!named) {
                reply.handled = false;  // not a party of these: the world's own party may answer
                break;
            }
            PartyData data;
            data.partyId = party->id;
            data.name = "Party " + std::to_string(party->id);
            data.ownerMemberId = party->owner;
            data.memberList = party->members;
            reply.now = Frame(Code(RA::RESPONSE_CODE_PARTY_INFO_SUCCESS), data);
            break;
        }
        case R::REQUEST_CODE_SEND_PARTY_REQUEST:
            return Invite(party, first, me);
        case R::REQUEST_CODE_LEAVE_PARTY:
            if (!named) {
                reply.now = Empty(Code(RA::RESPONSE_CODE_LEAVE_PARTY_FAIL));
                break;
            }
            // The answer must be built before Leave runs, because Leave may erase the party that
            // the pointer refers to.
            reply.now = Int(Code(RA::RESPONSE_CODE_LEAVE_PARTY_SUCCESS), party->id);
            if (party->owner == me.id) {
                // The owner leaving hands the party to the next member.
                for (const auto& m : party->members) {
                    if (m.userId != me.id) {
                        party->owner = m.userId;
                        break;
                    }
                }
            }
            Leave(me.id);
            break;
        case R::REQUEST_CODE_DELETE_PARTY:
            if (!owner) {
                reply.now = Empty(Code(RA::RESPONSE_CODE_DELETE_PARTY_FAIL));
                break;
            }
            reply.now = Int(Code(RA::RESPONSE_CODE_DELETE_PARTY_SUCCESS), party->id);
            // The id is copied into the lambda because erasing shifts the vector's elements.
            // Reading it through the pointer during the erase could compare against another
            // party's id.
            std::erase_if(parties_, [id = party->id](const Party& p) { return p.id == id; });
            break;
        case R::REQUEST_CODE_DELEGATE_PARTY:
        case R::REQUEST_CODE_BAN_PARTY_MEMBER: {
            const bool delegate = code == Code(R::REQUEST_CODE_DELEGATE_PARTY);
            const int32_t target = args.size() > 1 ? args[1] : 0;
            // The body holds the party id and then the target's user id. With only one value the
            // target is 0, and the request is refused unless a member has that id.
            if (!owner || !isMember(target)) {
                reply.now = Empty(Code(delegate ? RA::RESPONSE_CODE_DELEGATE_PARTY_FAIL : RA::RESPONSE_CODE_BAN_PARTY_MEMBER_FAIL));
                break;
            }
            Rpg::Network::Data::PartyMemberIdData pushed;
            pushed.partyId = party->id;
            pushed.userId = target;
            if (delegate) {
                party->owner = target;
                reply.now = Int(Code(RA::RESPONSE_CODE_DELEGATE_PARTY_SUCCESS), target);
                Append(reply.now, Frame(Code(RA::RESPONSE_CODE_DELEGATED_PARTY), pushed));
            } else {
                // The owner cannot be the target, so at least one member remains and the party
                // needs no clean-up here.
                std::erase_if(party->members, [&](const PartyMemberData& m) { return m.userId == target; });
                reply.now = Int(Code(RA::RESPONSE_CODE_BAN_PARTY_MEMBER_SUCCESS), target);
                Append(reply.now, Frame(Code(RA::RESPONSE_CODE_BANNED_PARTY_MEMBER), pushed));
            }
            break;
        }
        default:
            reply.handled = false;
    }
    return reply;
}

// Expects mutex_ to be held. A refusal carries a reason: 1 for no party or not its owner, 2 for an
// unknown or offline player, 3 for one who is already in a party. The tests run in that order, so
// the lowest reason that applies is sent.
SocialPeer::Reply SocialPeer::Invite(Party* party, int32_t userId, const PlayerRecord& me) {
    Reply reply;
    reply.handled = true;
    const int32_t refused = Code(RA::RESPONSE_CODE_SEND_PARTY_REQUEST_FAIL);
    if (party == nullptr || party->owner != me.id) {
        reply.now = Int(refused, 1);  // only the owner invites
        return reply;
    }
    const auto* sample = SampleById(userId);
    if (sample == nullptr || sample->invitation == SamplePlayer::Invitation::Offline) {
        reply.now = Int(refused, 2);
        return reply;
    }
    // A sample player joins only while in no party.
    if (sample->invitation == SamplePlayer::Invitation::InAnotherParty || Find(userId) != nullptr) {
        reply.now = Int(refused, 3);
        return reply;
    }
    const auto member = MemberOf(sample->id, sample->nickname, sample->level);
    // Membership starts at once, though the join is announced a second later. A party info request
    // within that second already lists the new member, and a second invitation gets reason 3.
    party->members.push_back(member);
    reply.now = Empty(Code(RA::RESPONSE_CODE_SEND_PARTY_REQUEST_SUCCESS));
    // A second later: the join, then the new member's health in one attribute push.
    std::vector<uint8_t> joined = Frame(Code(RA::RESPONSE_CODE_JOIN_PARTY), member);
    std::vector<uint8_t> health;
    for (const auto& [attribute, value] : {std::pair{Zelk::Network::Data::ZelkUserAttribute::MAX_HP, kJoinedMaxHp},
                                           std::pair{Zelk::Network::Data::ZelkUserAttribute::HP, kJoinedHp}}) {
        Rpg::Network::Data::UpdateAttributeData entry;
        entry.gameIndex = WorldPeer::kRemoteIndex;
        entry.attributeCode = attribute;
        entry.attributeValue = value;
        Append(health, ByteConverter::ToByteArray(entry, /*ignoreNullBit=*/true));
    }
    // The count 2 has to match the number of attribute records put into the body by the loop
    // above.
    Append(joined, AnswerFrame(Code(RA::RESPONSE_CODE_UPDATE_ATTRIBUTE), 2, health));
    reply.later.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(kJoinDelay), std::move(joined)});
    return reply;
}

}  // namespace Zelk::Peer
