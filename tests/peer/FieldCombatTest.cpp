// zelk-peer's fights and social life: weapon uses against the field's monsters, the monsters'
// bites and the heals, the ammunition, Biscuit's invitation, party, chat lines and weapon
// page, and the player's chat coming back. The pushes' numbers are read at their byte
// offsets (big-endian Int32 fields; an answer's record has no presence byte).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "network/codec/ByteConverter.hpp"
#include "network/records/common/ChatData.hpp"
#include "network/records/common/Int64ResponseData.hpp"
#include "network/records/rpg/PartyData.hpp"
#include "network/records/zelk/ZelkLoginData.hpp"
#include "network/records/zelk/ZelkRoomDetailData.hpp"
#include "peer/PeerWriter.hpp"
#include "peer/server/FieldPopulation.hpp"
#include "peer/server/GameServer.hpp"
#include "peer/server/RoomSocial.hpp"
#include "peer/server/WorldPeer.hpp"

namespace Zelk::Peer {
namespace {

// One frame cut out by Split. Its length field is not kept, since Split uses it up in finding the
// frame's end.
struct Answer {
    int32_t code = 0, count = 0;
    std::vector<uint8_t> body;
    // The Int32 at byte `at` of the body.
    int32_t Int(std::size_t at) const {
        // Each byte is widened to uint32_t before its shift, so a top byte of 0x80 or more does
        // not run into an int's sign bit. The caller must know that at + 3 lies inside the body.
        return static_cast<int32_t>((uint32_t{body[at]} << 24) | (uint32_t{body[at + 1]} << 16) | (uint32_t{body[at + 2]} << 8) |
                                    body[at + 3]);
    }
};

// Cuts back-to-back frames apart. The length counts the code, the count and the body but not its
// own four bytes: a frame with a 4-byte body has length 12 and takes 16 bytes.
std::vector<Answer> Split(const std::vector<uint8_t>& bytes) {
    std::vector<Answer> out;
    std::size_t at = 0;
    auto big = [&](std::size_t p) {
        return static_cast<int32_t>((uint32_t{bytes[p]} << 24) | (uint32_t{bytes[p + 1]} << 16) | (uint32_t{bytes[p + 2]} << 8) |
                                    bytes[p + 3]);
    };
    // Twelve bytes are the smallest frame, a header without a body, so empty input gives an empty
    // vector and passes the check below.
    while (at + 12 <= bytes.size()) {
        const int32_t length = big(at);
        Answer a{big(at + 4), big(at + 8), {}};
        a.body.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + 12), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
        out.push_back(a);
        at += 4 + static_cast<std::size_t>(length);
    }
    // Bytes left after the last whole frame fail the running test here, though the frames read so
    // far are still returned.
    EXPECT_EQ(at, bytes.size());
    return out;
}

std::vector<int32_t> Codes(const std::vector<Answer>& answers) {
    std::vector<int32_t> codes;
    for (const auto& a : answers) codes.push_back(a.code);
    return codes;
}

// The pointer goes into the given vector. On a temporary, as in First(Split(...), code), it holds
// for a null check within that expression; a test that reads the answer's fields keeps the vector
// in a variable first.
const Answer* First(const std::vector<Answer>& answers, int32_t code) {
    for (const auto& a : answers) {
        if (a.code == code) return &a;
    }
    return nullptr;
}

// The field's monsters as the room record lists them.
std::vector<Rpg::Network::Data::MonsterRoomMemberData> Monsters(const FieldPopulation& life) {
    Zelk::Network::Data::ZelkRoomDetailData room;
    life.Fill(room);
    return room.monsterList;
}

// A damage push: gameIndex, damage, isCritical.
struct Damage {
    int32_t index, damage;
    bool critical;
};
// The critical flag is one byte at offset 8, read with at(), which throws on a shorter body. A
// heal comes as the same push with a negative damage.
Damage DamageOf(const Answer& a) { return {a.Int(0), a.Int(4), a.body.at(8) != 0}; }

TEST(FieldCombat, AShotHitsTheNearestMonsterInReachTowardTheAimOnly) {
    FieldPopulation life(1);
    // Monster 10 stands at (20, 15) units, 11 at (80, 15); the player beside 10.
    life.SetPlayer(1, 250000, 150000);
    // Positions and reach are in ten-thousandths of a unit: the player at x 250000 is 5 units from
    // monster 10 and 55 from monster 11, and the reach of 85000 is 8.5 units. No aim is given, so
    // direction does not matter here.
    auto hit = Split(life.WeaponUse(std::nullopt, 85000));
    ASSERT_GE(hit.size(), 4u);
    if (hit.size() > 4) {
        EXPECT_EQ(hit[4].code, 100002) << "more only when the shot killed";
    }
    // Cuts off what a kill appends, so the comparison holds whether or not this shot killed. The
    // size check above keeps resize from padding a shorter answer with empty entries.
    hit.resize(4);
    ASSERT_EQ(Codes(hit), (std::vector<int32_t>{100007, 100008, 100047, 100004}));
    EXPECT_EQ(hit[0].Int(0), 1) << "the player's action";
    EXPECT_EQ(hit[1].Int(0), 1);   // attacker
    EXPECT_EQ(hit[1].Int(8), 10);  // attacked
    EXPECT_EQ(DamageOf(hit[2]).index, 10);
    // The hp push: one element, index 10, code HP (1), the hp after the damage.
    EXPECT_EQ(hit[3].count, 1);
    EXPECT_EQ(hit[3].Int(0), 10);
    EXPECT_EQ(hit[3].Int(4), 1);
    // Ties two pushes of one shot together: the hp sent must already include the damage sent just
    // before it.
    EXPECT_EQ(hit[3].Int(8), FieldPopulation::kMonsterHp - DamageOf(hit[2]).damage);

    // Aiming away (toward +x; monster 10 lies toward -x): nothing is hit, only the action.
    EXPECT_EQ(Codes(Split(life.WeaponUse(0.0, 85000))), (std::vector<int32_t>{100007}));
    // Out of reach: nothing either.
    life.SetPlayer(1, 500000, 300000);
    EXPECT_EQ(Codes(Split(life.WeaponUse(std::nullopt, 85000))), (std::vector<int32_t>{100007}));
}

TEST(FieldCombat, DamageStaysWithinFiveToThirtyEveryEighthMissesAndEveryFifthIsCritical) {
    FieldPopulation life(7);
    std::vector<Damage> damages;
    // Forty shots are the fewest that reach the overlap of the two rhythms: counted from 0, shot
    // 39 is both an eighth (39 % 8 is 7) and a fifth (39 % 5 is 4).
    for (int shot = 0; shot < 40; ++shot) {
        // Stand on a living monster each time, so every shot hits one.
        const auto monsters = Monsters(life);
        // Stops before front() is called on an empty list.
        ASSERT_FALSE(monsters.empty());
        life.SetPlayer(1, monsters.front().move->baseX, monsters.front().move->baseZ);
        const auto answers = Split(life.WeaponUse(std::nullopt, 85000));
        const auto* d = First(answers, 100047);
        ASSERT_NE(d, nullptr) << "shot " << shot;
        damages.push_back(DamageOf(*d));
        // Six seconds cover both the second until a dead monster leaves and the five until its
        // replacement comes, so the field does not run out of targets over the forty shots.
        life.Step(6);  // the dead leave and new monsters come
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // The miss is tested first because it wins over the critical: shot 39 must do 0 damage and
        // not be critical, although it is also a fifth shot.
        if (i % 8 == 7) {
            EXPECT_EQ(damages[i].damage, 0) << i;
            EXPECT_FALSE(damages[i].critical) << i;
        } else {
            EXPECT_GE(damages[i].damage, 5) << i;
            EXPECT_LE(damages[i].damage, 30) << i;
            EXPECT_EQ(damages[i].critical, i % 5 == 4) << i;
        }
    }
}

TEST(FieldCombat, AKilledMonsterDiesDropsAnItemLeavesASecondLaterAndIsReplacedFiveSecondsLater) {
    FieldPopulation life(2);
    life.SetPlayer(1, 200000, 150000);  // on monster 10
    std::vector<Answer> killing;
    // The number of hits a kill takes is not fixed here, so the loop shoots until a death push
    // (100002) shows up and keeps that shot's answers alone. Ten shots without a kill fail the
    // check below.
    for (int shot = 0; shot < 10 && killing.empty(); ++shot) {
        auto answers = Split(life.WeaponUse(std::nullopt, 85000));
        if (First(answers, 100002) != nullptr) killing = answers;
    }
    ASSERT_FALSE(killing.empty());
    // The order matters to the reads below, which take the pushes by position: 3 is the hp, 4 the
    // death, 5 the dropped item and 6 the experience.
    EXPECT_EQ(Codes(killing), (std::vector<int32_t>{100007, 100008, 100047, 100004, 100002, 100028, 100042}));
    EXPECT_EQ(killing[3].Int(8), 0) << "hp 0";
    EXPECT_EQ(killing[4].Int(0), 10);  // the dead monster's index
    // The item: id, gameIndex, then monsterGameIndex 10.
    EXPECT_EQ(killing[5].Int(4), killing[5].Int(0));
    EXPECT_EQ(killing[5].Int(8), 10);
    EXPECT_EQ(killing[6].Int(0), FieldPopulation::kExpPerKill);
    // A dead monster is no target: the next shot finds nothing within reach of it... but 12
    // stands 30 units away, out of reach.
    EXPECT_EQ(Codes(Split(life.WeaponUse(std::nullopt, 85000))), (std::vector<int32_t>{100007}));

    // Runs the field in steps of 0.1 s and collects departures (10007) and arrivals (100029),
    // leaving out its other pushes. Each call goes on from where the last one stopped, so the
    // three calls below form one timeline.
    auto codesOver = [&](double seconds) {
        std::vector<int32_t> codes;
        // The small margin absorbs rounding: a sum of 0.1s can land just under the limit and would
        // then add a step. A length of 1.05 gives 11 steps, so 1.1 s really pass.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            for (const auto& a : Split(life.Step(0.1))) {
                if (a.code == 10007 || a.code == 100029) codes.push_back(a.code);
            }
        }
        return codes;
    };
    // Within the first second monster 10 leaves (the field's own comings and goings start at 7 s).
    EXPECT_EQ(codesOver(1.05), (std::vector<int32_t>{10007}));
    // These 38 steps take the time since the kill from 1.1 s to 4.9 s, and the three below take it
    // to 5.2 s, which pins the replacement between those two moments.
    EXPECT_EQ(codesOver(3.8), (std::vector<int32_t>{}));
    EXPECT_EQ(codesOver(0.3), (std::vector<int32_t>{100029}));
}

TEST(FieldCombat, AMonsterBesideThePlayerBitesEveryTwoSecondsButLeavesItOneHpAndAHealComesEveryTwentySeconds) {
    FieldPopulation life(4);
    std::vector<Answer> all;
    for (int step = 0; step < 2450; ++step) {  // a little over four minutes beside the first monster
        const auto monsters = Monsters(life);
        // The player is put back on the first listed monster before every step, since monsters
        // move, leave and are replaced during the run.
        if (!monsters.empty()) life.SetPlayer(1, monsters.front().move->baseX, monsters.front().move->baseZ);
        for (auto& a : Split(life.Step(0.1))) all.push_back(a);
    }
    int bites = 0, heals = 0;
    for (const auto& a : all) {
        // Offset 8 holds the attacked one's index and the player's is 1, so this counts attacks on
        // the player.
        if (a.code == 100008 && a.Int(8) == 1) ++bites;
        // A heal is a damage push on the player's index with the amount negated, which is how it
        // is told apart from a bite.
        if (a.code == 100047 && DamageOf(a).index == 1 && DamageOf(a).damage == -FieldPopulation::kHeal) ++heals;
        if (a.code == 100004 && a.Int(0) == 1) {
            // Checked at every hp push and not just at the end, so a dip below 1 that a later heal
            // makes good would still fail.
            EXPECT_GE(a.Int(8), 1);
            EXPECT_LE(a.Int(8), FieldPopulation::kPlayerHp);
        }
    }
    // The run lasts 245 s, which has room for about 122 bites at one every 2 s. The bound of 100
    // leaves slack for steps on which no bite can happen.
    EXPECT_GE(bites, 100) << "one every 2 s";
    // 245 s hold twelve whole periods of 20 s, the last ending at 240 s, so the count is exact.
    EXPECT_EQ(heals, 12);
    EXPECT_GE(life.PlayerHp(), 1);
}

TEST(FieldCombat, TheSleeperStaysSixUnitsRightOfThePlayersStartAndFallsToItsShots) {
    FieldPopulation life(5);
    // Ten seconds of the field's own life go by first, so the position below shows that this
    // monster stays put.
    for (int i = 0; i < 100; ++i) life.Step(0.1);
    const auto monsters = Monsters(life);
    const auto sleeper = std::find_if(monsters.begin(), monsters.end(), [](const auto& m) { return m.gameIndex == FieldPopulation::kSleeperIndex; });
    ASSERT_NE(sleeper, monsters.end());
    EXPECT_EQ(sleeper->move->baseX, 360000);
    EXPECT_EQ(sleeper->move->baseZ, 300000);
    // From the start, aiming right at it (the client's aim step 8).
    life.SetPlayer(1, 300000, 300000);
    // Step 8 points about 5.5 degrees clockwise of +x, so at 6 units the line of fire passes some
    // 0.57 units beside the sleeper; the hit relies on the aim having some angular tolerance. The
    // loop ends at the first kill, hence exactly one below.
    for (int shot = 0; shot < 10 && life.Kills() == 0; ++shot) life.WeaponUse(WorldPeer::AimRadians(8), WorldPeer::kWeaponReach);
    EXPECT_EQ(life.Kills(), 1);
}

TEST(FieldCombat, NoBiteOrHealBeforeThePlayerIsKnown) {
    FieldPopulation life(4);
    // Thirty seconds are longer than both the bite's 2 s and the heal's 20 s, so either would show
    // up if it ran without SetPlayer having been called.
    for (int step = 0; step < 300; ++step) {
        for (const auto& a : Split(life.Step(0.1))) {
            EXPECT_NE(a.code, 100008);
            EXPECT_NE(a.code, 100047);
        }
    }
}

TEST(RoomSocialTest, TheInvitationComesAfterFiveSecondsAndAnAcceptanceMakesAPartyOfTwoPlayerFirst) {
    RoomSocial social(77, "Rex");
    EXPECT_TRUE(First(Split(social.Step(4.9, 1)), 100051) == nullptr);
    // Brings the total to 5.1 s, just past the five-second mark that the 4.9 s above stopped short
    // of.
    auto invite = Split(social.Step(0.2, 1));
    const auto* request = First(invite, 100051);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->Int(0), RoomSocial::kPartyId);
    EXPECT_EQ(request->Int(4), RoomSocial::kBiscuitId);

    EXPECT_EQ(Codes(Split(social.PartyInfo(RoomSocial::kPartyId))), (std::vector<int32_t>{101350})) << "not in the party yet";
    // An acceptance for another party is refused without using up the open invitation, which is
    // why the next one still succeeds.
    EXPECT_EQ(Codes(Split(social.Accept(99))), (std::vector<int32_t>{101354}));
    auto accepted = Split(social.Accept(RoomSocial::kPartyId));
    ASSERT_EQ(Codes(accepted), (std::vector<int32_t>{101304}));
    EXPECT_EQ(accepted[0].Int(0), RoomSocial::kPartyId);
    EXPECT_EQ(Codes(Split(social.Accept(RoomSocial::kPartyId))), (std::vector<int32_t>{101354})) << "no second acceptance";

    auto info = Split(social.PartyInfo(RoomSocial::kPartyId));
    ASSERT_EQ(Codes(info), (std::vector<int32_t>{101310}));
    const auto party = Zelk::Network::ByteConverter::GetObject<Rpg::Network::Data::PartyData>(std::span(info[0].body));
    EXPECT_EQ(party.partyId, RoomSocial::kPartyId);
    // The owner is Biscuit although the player is listed first: the order of the members does not
    // tell who leads.
    EXPECT_EQ(party.ownerMemberId, RoomSocial::kBiscuitId);
    ASSERT_EQ(party.memberList.size(), 2u);
    EXPECT_EQ(party.memberList[0].userId, 77);
    EXPECT_EQ(party.memberList[0].nickname, "Rex");
    EXPECT_EQ(party.memberList[0].currentMapId, 1);
    EXPECT_EQ(party.memberList[1].nickname, "Biscuit");
    // In the party: no more invitations.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(First(Split(social.Step(1, 1)), 100051), nullptr);

    // Leaving: the success answer with the party's id, then no party and a new invitation 30 s later.
    EXPECT_TRUE(social.Leave(99).empty()) << "another party is not this one's to leave";
    auto left = Split(social.Leave(RoomSocial::kPartyId));
    ASSERT_EQ(Codes(left), (std::vector<int32_t>{101306}));
    EXPECT_EQ(left[0].Int(0), RoomSocial::kPartyId);
    EXPECT_EQ(Codes(Split(social.PartyInfo(RoomSocial::kPartyId))), (std::vector<int32_t>{101350}));
    // Leaving twice gives nothing the second time, and must not put off the next invitation: the
    // 30 s below still count from the first leave.
    EXPECT_TRUE(social.Leave(RoomSocial::kPartyId).empty());
    EXPECT_EQ(First(Split(social.Step(29.8, 1)), 100051), nullptr);
    EXPECT_NE(First(Split(social.Step(0.3, 1)), 100051), nullptr);
}

TEST(RoomSocialTest, ARefusalBringsTheNextInvitationThirtySecondsLater) {
    RoomSocial social(77, "Rex");
    ASSERT_NE(First(Split(social.Step(5.1, 1)), 100051), nullptr);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(First(Split(social.Step(1, 1)), 100051), nullptr) << "one open invitation at a time";
    EXPECT_TRUE(social.Reject(RoomSocial::kPartyId).empty()) << "a refusal is not answered";
    // The 30 s count from the refusal and not from the invitation, which was already 100 s old:
    // 29.8 s after the refusal nothing comes, at 30.1 s the new one does.
    EXPECT_EQ(First(Split(social.Step(29.8, 1)), 100051), nullptr);
    EXPECT_NE(First(Split(social.Step(0.3, 1)), 100051), nullptr);
}

TEST(RoomSocialTest, BiscuitChatsEverySixSecondsASystemLineComesEveryThirtyAndTheWeaponPageTurnsEveryTwenty) {
    RoomSocial social(77, "Rex");
    std::vector<Quorlo::Network::Data::ChatData> chats;
    std::vector<int32_t> pages;
    // One second more than a minute, so that what falls due at 60 s is not lost to the rounding of
    // 610 small steps.
    for (int i = 0; i < 610; ++i) {  // 61 s
        for (const auto& a : Split(social.Step(0.1, 1))) {
            if (a.code == 6) {
                chats.push_back(Zelk::Network::ByteConverter::GetObject<Quorlo::Network::Data::ChatData>(std::span(a.body)));
            }
            // The same push that carries hp in a fight. The number at offset 4 names the property,
            // 30001 here and 1 for hp, and offset 8 holds its new value.
            if (a.code == 100004) {
                EXPECT_EQ(a.Int(0), RoomSocial::kBiscuitIndex);
                EXPECT_EQ(a.Int(4), 30001);
                pages.push_back(a.Int(8));
            }
        }
    }
    int plain = 0, system = 0;
    std::set<std::string> lines;
    for (const auto& c : chats) {
        if (c.chatType == Quorlo::Network::Data::ChatType::System) {
            ++system;
        } else {
            ++plain;
            EXPECT_EQ(c.speakerIndex, RoomSocial::kBiscuitIndex);
            EXPECT_EQ(c.speaker, "Biscuit");
            lines.insert(c.context);
        }
    }
    // 61 s hold ten periods of 6 s and two of 30 s.
    EXPECT_EQ(plain, 10);
    EXPECT_EQ(system, 2);
    // Every line must have been spoken within the ten chats, so this check can hold for a list of
    // at most ten different lines.
    EXPECT_EQ(lines.size(), RoomSocial::Lines().size());
    // Three turns, at 20, 40 and 60 s, switch between the two pages and begin with page 1.
    EXPECT_EQ(pages, (std::vector<int32_t>{1, 0, 1}));
}

TEST(RoomSocialTest, ThePlayersLineComesBackAsItsOwnChat) {
    RoomSocial social(77, "Rex");
    auto echo = Split(social.Chat("hello"));
    ASSERT_EQ(Codes(echo), (std::vector<int32_t>{6}));
    const auto chat = Zelk::Network::ByteConverter::GetObject<Quorlo::Network::Data::ChatData>(std::span(echo[0].body));
    EXPECT_EQ(chat.context, "hello");
    EXPECT_EQ(chat.speaker, "Rex");
    EXPECT_EQ(chat.speakerIndex, RoomSocial::kMyIndex);
    EXPECT_EQ(chat.chatType, Quorlo::Network::Data::ChatType::Chat);
    // An empty line is dropped and not echoed.
    EXPECT_TRUE(social.Chat("").empty());
}

// A full turn has 33 steps, about 10.9 degrees each, and +x lies halfway between steps 7 and 8.
TEST(WorldPeerCombat, AimStepsTurnClockwiseFromPlusXAtStepEight) {
    // Step 8 just below +x (a half step clockwise), step 16 about a quarter turn clockwise (-z).
    EXPECT_NEAR(WorldPeer::AimRadians(8), -0.5 * 2 * M_PI / 33, 1e-9);
    EXPECT_NEAR(WorldPeer::AimRadians(16), -8.5 * 2 * M_PI / 33, 1e-9);
    // Step 0 lies 7.5 steps before +x, and the angle comes out as 7.5 - 33 = -25.5 steps, not as a
    // positive one. A change that wraps angles differently would fail here though the direction is
    // the same.
    EXPECT_NEAR(WorldPeer::AimRadians(0), -25.5 * 2 * M_PI / 33, 1e-9);
}

TEST(WorldPeerCombat, EachWeaponUseSpendsARoundAndTheGunReloadsTwoSecondsAfterTheLast) {
    WorldPeer world;
    world.Enter("c", 5, "Rex");
    const int64_t gun = WorldPeer::PlayerEquipment(5).at(30000).itemId;
    std::vector<int64_t> rounds;
    // One use more than the gun has rounds, so the last one meets an empty gun.
    for (int shot = 0; shot < WorldPeer::kGunRounds + 1; ++shot) {
        const auto answers = Split(world.WeaponUse("c"));
        ASSERT_FALSE(answers.empty());
        // Comes last even when the gun is empty; the branch below covers what is left out in that
        // case.
        EXPECT_EQ(answers.back().code, 100023) << "the client may fire again";
        if (const auto* ammo = First(answers, 301001)) {
            ASSERT_EQ(ammo->count, 2);
            // Two Int64 records: the gun's id, its rounds.
            ASSERT_EQ(ammo->body.size(), 16u);
            // Joins two Int32 halves into an Int64. The low half goes through uint32_t, since a
            // negative one would otherwise be sign-extended over the high half.
            EXPECT_EQ((static_cast<int64_t>(ammo->Int(0)) << 32) | static_cast<uint32_t>(ammo->Int(4)), gun);
            rounds.push_back((static_cast<int64_t>(ammo->Int(8)) << 32) | static_cast<uint32_t>(ammo->Int(12)));
            EXPECT_NE(First(answers, 100020), nullptr) << "a skill use with every shot";
        } else {
            // Shots count from 0, so this index is the first use after the last round was spent.
            // An ammunition push missing any earlier fails here.
            EXPECT_EQ(shot, WorldPeer::kGunRounds) << "no round left: no shot";
            EXPECT_EQ(First(answers, 100007), nullptr);
        }
    }
    ASSERT_EQ(rounds.size(), static_cast<std::size_t>(WorldPeer::kGunRounds));
    EXPECT_EQ(rounds.front(), WorldPeer::kGunRounds - 1);
    EXPECT_EQ(rounds.back(), 0);
    const auto now = WorldPeer::Clock::now();
    // Passes Due a time in the future instead of sleeping. The three calls below go forward in
    // time: 1 s is too early, 2.5 s reloads, and at 3 s there is nothing left to reload.
    auto reload = [&](double seconds) {
        const auto answers = Split(world.Due("c", now + std::chrono::milliseconds(static_cast<int>(seconds * 1000))));
        return First(answers, 301001) != nullptr;
    };
    EXPECT_FALSE(reload(1));
    EXPECT_TRUE(reload(2.5));
    EXPECT_FALSE(reload(3));
}

TEST(WorldPeerCombat, TheWorldsPartyIsJoinedAndLeftThroughItsConnection) {
    WorldPeer world;
    world.Enter("c", 5, "Rex");
    EXPECT_TRUE(world.LeaveParty("c", RoomSocial::kPartyId).empty()) << "in no party yet";
    // Six seconds ahead is past the invitation's five. Accepting needs this call first, since it
    // is what brings the invitation.
    const auto invited = Split(world.Due("c", WorldPeer::Clock::now() + std::chrono::seconds(6)));
    ASSERT_NE(First(invited, 100051), nullptr);
    EXPECT_EQ(Codes(Split(world.AcceptParty("c", RoomSocial::kPartyId))), (std::vector<int32_t>{101304}));
    EXPECT_EQ(Codes(Split(world.PartyInfo("c", RoomSocial::kPartyId))), (std::vector<int32_t>{101310}));
    EXPECT_EQ(Codes(Split(world.LeaveParty("c", RoomSocial::kPartyId))), (std::vector<int32_t>{101306}));
    // A connection that never entered the world gets an empty answer.
    EXPECT_TRUE(world.LeaveParty("nobody", RoomSocial::kPartyId).empty());
}

TEST(WorldPeerCombat, AKillIsToldToTheEventLog) {
    WorldPeer world;
    std::vector<std::string> lines;
    world.SetEventLog([&](const std::string& line) { lines.push_back(line); });
    world.Enter("c", 5, "Rex");
    // Stops at the first logged line. Entering must log nothing, or the loop would end before a
    // shot is fired.
    for (int shot = 0; shot < 10 && lines.empty(); ++shot) world.WeaponUse("c");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Rex killed a monster (1 so far)");
}

TEST(WorldPeerCombat, TheServerAnswersChatWeaponUseAndPartyRequestsAfterTheWorldEnter) {
    GameServerOptions options;
    options.tables = ZELK_PEER_TABLES;
    GameServer server(options);
    auto ask = [&](int32_t code, std::vector<uint8_t> body = {}) {
        RequestFrame f;
        f.code = code;
        f.body = std::move(body);
        // A request's length counts the code and the body, so 4 more than the body, while an
        // answer's also counts its count field, so 8 more.
        f.length = static_cast<int32_t>(f.body.size()) + 4;
        f.connection = 1;
        return Split(server.Answer("127.0.0.1", f));
    };
    EXPECT_TRUE(ask(3, {'h', 'i'}).empty()) << "nobody in the world yet";
    // Enters without a login request before it. The requests below depend on this one: the same
    // chat line was dropped above and is echoed after it.
    const auto enter = ask(100000);
    ASSERT_FALSE(enter.empty());
    EXPECT_EQ(enter[0].code, 10001);
    EXPECT_NE(First(enter, 100037), nullptr) << "the NPC's quest marker";
    auto chat = ask(3, {'h', 'i'});
    ASSERT_EQ(Codes(chat), (std::vector<int32_t>{6}));
    EXPECT_EQ(ask(300010).back().code, 100023);
    EXPECT_TRUE(ask(100009, PeerWriter().Int32(12).Bytes()).empty()) << "an aim is not answered";
    // The request to accept has the code 101304, which is also the code of a successful answer;
    // 101354 is the refusal.
    EXPECT_EQ(Codes(ask(101304, PeerWriter().Int32(RoomSocial::kPartyId).Bytes())), (std::vector<int32_t>{101354})) << "not invited yet";
    EXPECT_EQ(Codes(ask(101310, PeerWriter().Int32(RoomSocial::kPartyId).Bytes())), (std::vector<int32_t>{101350}));
    EXPECT_TRUE(ask(101305, PeerWriter().Int32(RoomSocial::kPartyId).Bytes()).empty());
    // Not in Biscuit's party: its leave goes to the parties the player makes, which know none.
    EXPECT_EQ(Codes(ask(101306, PeerWriter().Int32(RoomSocial::kPartyId).Bytes())), (std::vector<int32_t>{101356}));
    EXPECT_TRUE(ask(101304, {}).empty()) << "a body too short is dropped";
}

TEST(WorldPeerCombat, TheSessionWearsTheRoomsEquipmentWithTheGunsRoundsAndItsRange) {
    const auto equipment = WorldPeer::PlayerEquipment(5);
    ASSERT_TRUE(equipment.contains(30000));
    EXPECT_EQ(equipment.at(30000).mp, WorldPeer::kGunRounds);
    EXPECT_EQ(equipment.at(30000).maxMp, WorldPeer::kGunRounds);
    const auto room = WorldPeer::Room(WorldPeer::kFieldMap, 5, "Rex", 0, 0);
    // The equipment and the room are made by separate calls and must agree on the gun's id,
    // because the ammunition push names the gun by that id.
    EXPECT_EQ(room.userList[0].itemEquipments.at(30000).itemId, equipment.at(30000).itemId);
}

}  // namespace
}  // namespace Zelk::Peer
