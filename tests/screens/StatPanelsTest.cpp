// The stat rows, the base-stat grid and the current-stat panel: order, bands, row reuse, the
// rows' base-stat pushes and the panel's current-stat pushes while enabled.
#include "ItemScreensFixture.hpp"
#include "screens/items/ChangeStatCell.hpp"
#include "screens/items/StatDetailsField.hpp"
#include "screens/items/StatGrid.hpp"
#include "ui/templates/TemplateKit.hpp"

namespace screenstest {
namespace {

using Zelk::StatCell;
using Zelk::StatMap;
using Zelk::UpdateStatData;
using Zelk::Network::Data::ZelkUserStat;
using S = ZelkUserStat;

class StatPanelsTest : public ItemScreensFixture {
protected:
    void SetUp() override {
        ItemScreensFixture::SetUp();
        // The panel is wired by hand: rows go under statRoot, and statTemplate builds a row
        // whenever the panel needs another. Both are set before the first frame, so the panel
        // never runs a frame without them.
        auto& panelObject = Zelk::Common::UI::Templates::Element(canvas_->gameObject(), "statDetailsField", 0, 0, 400, 600);
        auto& root = Zelk::Common::UI::Templates::Element(panelObject, "statRoot", 0, 0, 400, 560);
        panel_ = &panelObject.AddComponent<Zelk::StatDetailsField>();
        panel_->statRoot = &root;
        panel_->statTemplate = [](engine::GameObject& parent) -> StatCell& {
            return Zelk::ItemTemplates::MakeStatRow(parent, 400, false);
        };
        Frames(1);
    }
    // Looks a row up by its position under statRoot. There is no null check, so a test has to know
    // that at least n + 1 rows exist before it calls this.
    StatCell& Row(std::size_t n) { return *panel_->statRoot->Child(n)->GetComponent<StatCell>(); }
    static UpdateStatData Change(ZelkUserStat stat, int value) {
        UpdateStatData change;
        change.stat = stat;
        change.attributeValue = value;
        return change;
    }
    // Raises the session's event directly, with no server message. Tests read the texts straight
    // after the call without running a frame, so the rows have to react inside Raise.
    static void PushBase(std::vector<UpdateStatData> changes) { SessionManager::Instance()->OnUpdateBaseStat.Raise(changes); }

    Zelk::StatDetailsField* panel_ = nullptr;
};

TEST_F(StatPanelsTest, PanelListsCodesBelowIntInAscendingOrderWithABandOnEverySecondRow) {
    // MINING_DEFENSE is given first but must come out last, and INT must get no row, so four
    // entries yield three rows.
    panel_->SetData(StatMap{{S::MINING_DEFENSE, 2}, {S::INT, 5}, {S::PHYSICAL_ATTACK, 14}, {S::MAX_HP, 120}});
    ASSERT_EQ(panel_->statRoot->ChildCount(), 3u);
    const std::pair<std::string, std::string> expected[] = {{"MAX_HP", "120"}, {"PHYSICAL_ATTACK", "14"}, {"MINING_DEFENSE", "2"}};
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(Row(n).statName->text(), expected[n].first);
        EXPECT_EQ(Row(n).statValue->text(), expected[n].second);
        // Positions count from 0, so the band belongs to n == 1, the second row.
        EXPECT_EQ(Row(n).bgObj->ActiveSelf(), n == 1) << n;
    }
}

TEST_F(StatPanelsTest, PanelReusesItsRowsAndLeavesExtraRowsAsTheyWere) {
    const StatMap five{{S::MAX_HP, 1}, {S::MAX_MP, 2}, {S::PHYSICAL_ATTACK, 3}, {S::MAGICAL_ATTACK, 4}, {S::HIT_STAT, 5}};
    panel_->SetData(five);
    // Keeps the addresses of the rows. Comparing them after the second SetData tells reused rows
    // apart from new ones that merely show the same texts.
    std::vector<StatCell*> first;
    for (std::size_t n = 0; n < 5; ++n) first.push_back(&Row(n));
    panel_->SetData(five);
    ASSERT_EQ(panel_->statRoot->ChildCount(), 5u);
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(&Row(n), first[n]) << n;
    // Two stats go into five existing rows: rows 0 and 1 are rewritten, while rows 2 to 4 keep
    // their texts and are not removed.
    panel_->SetData(StatMap{{S::AVOID_STAT, 9}, {S::ATTACK_RANGE, 8}});
    EXPECT_EQ(panel_->statRoot->ChildCount(), 5u);
    EXPECT_EQ(Row(0).statName->text(), "AVOID_STAT");
    EXPECT_EQ(Row(1).statName->text(), "ATTACK_RANGE");
    EXPECT_EQ(Row(2).statName->text(), "PHYSICAL_ATTACK") << "a row beyond the listed ones keeps what it showed";
    EXPECT_EQ(Row(4).statValue->text(), "5");
}

TEST_F(StatPanelsTest, BaseStatPushChangesOnlyTheRowsOfItsStatAndTheLastEntryWins) {
    panel_->SetData(StatMap{{S::MAX_HP, 120}, {S::PHYSICAL_ATTACK, 14}});
    Frames(1);  // the rows start and subscribe
    // AVOID_STAT has no row here, so its 3 must not land in either of the two rows that exist.
    PushBase({Change(S::MAX_HP, 150), Change(S::AVOID_STAT, 3)});
    EXPECT_EQ(Row(0).statValue->text(), "150");
    EXPECT_EQ(Row(1).statValue->text(), "14");
    // Entries of one push apply in list order: 20 is written first and then replaced by 21.
    PushBase({Change(S::PHYSICAL_ATTACK, 20), Change(S::PHYSICAL_ATTACK, 21)});
    EXPECT_EQ(Row(1).statValue->text(), "21");
}

TEST_F(StatPanelsTest, PanelFollowsCurrentStatsOnlyWhileEnabled) {
    auto& session = *SessionManager::Instance();
    // The panel has had no SetData yet, so the single row comes from this push alone.
    session.OnUpdateCurrentStat.Raise(SessionManager::StatMap{{S::MAX_HP, 7}});
    ASSERT_EQ(panel_->statRoot->ChildCount(), 1u);
    EXPECT_EQ(Row(0).statValue->text(), "7");
    // While the panel is inactive the push of 8 must pass it by, and the row keeps 7. The later 9
    // shows that enabling it again restores the subscription.
    panel_->gameObject().SetActive(false);
    session.OnUpdateCurrentStat.Raise(SessionManager::StatMap{{S::MAX_HP, 8}});
    EXPECT_EQ(Row(0).statValue->text(), "7");
    panel_->gameObject().SetActive(true);
    session.OnUpdateCurrentStat.Raise(SessionManager::StatMap{{S::MAX_HP, 9}});
    EXPECT_EQ(Row(0).statValue->text(), "9");
}

TEST_F(StatPanelsTest, GridShowsTheSevenMainStatsInItsOrderAndZeroForAMissingOne) {
    auto& gridObject = Zelk::Common::UI::Templates::Element(canvas_->gameObject(), "statGrid", 0, 0, 400, 400);
    auto& grid = gridObject.AddComponent<Zelk::StatGrid>();
    grid.statTemplate = [](engine::GameObject& parent) -> StatCell& { return Zelk::ItemTemplates::MakeStatRow(parent, 400, true); };
    // Six of the seven grid stats are given, out of order, plus STR, which the grid does not list.
    // MAGICAL_DEFENSE is the one left out, so its cell must read 0.
    grid.SetData(StatMap{{S::STR, 4}, {S::AVOID_STAT, 6}, {S::MAX_HP, 100}, {S::HIT_STAT, 5}, {S::PHYSICAL_ATTACK, 1},
                         {S::MAGICAL_ATTACK, 2}, {S::PHYSICAL_DEFENSE, 3}});
    ASSERT_EQ(gridObject.ChildCount(), 7u);
    const char* names[] = {"MAX_HP", "PHYSICAL_ATTACK", "MAGICAL_ATTACK", "PHYSICAL_DEFENSE", "MAGICAL_DEFENSE", "HIT_STAT", "AVOID_STAT"};
    const char* values[] = {"100", "1", "2", "3", "0", "5", "6"};
    for (std::size_t n = 0; n < 7; ++n) {
        auto* cell = gridObject.Child(n)->GetComponent<StatCell>();
        EXPECT_EQ(cell->statName->text(), names[n]);
        EXPECT_EQ(cell->statValue->text(), values[n]);
        EXPECT_TRUE(cell->bgObj->ActiveSelf()) << "the two-argument form leaves the band alone";
        // The grid also keeps its cells by stat, and each entry has to refer to the very cell that
        // sits at that place among the children.
        EXPECT_EQ(grid.statCells.at(cell->userStat).Get(), cell);
    }
}

TEST_F(StatPanelsTest, RaiseButtonSendsTheRowsStatAndChangeRowShowsBothValues) {
    auto& cell = Zelk::ItemTemplates::MakeStatRow(canvas_->gameObject(), 400, true);
    cell.Initialize(S::STR, 4);
    Frames(1);
    // One click must send exactly one message. The row's shown value, 4, does not appear in the
    // body.
    cell.extendedButton->onClick.Invoke();
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].code, 1003002);
    EXPECT_EQ(Json(sent_[0]), "31001;");

    // This cell is assembled by hand, with one text object for each of its three fields. No frame
    // runs before the checks, so Initialize has to write the texts at once, and a negative number
    // keeps its sign.
    auto& change = engine::GameObject::Create("change", &canvas_->gameObject()).AddComponent<Zelk::ChangeStatCell>();
    change.statNameText = &engine::GameObject::Create("n", &change.gameObject()).AddComponent<engine::Text>();
    change.beforeValueText = &engine::GameObject::Create("b", &change.gameObject()).AddComponent<engine::Text>();
    change.afterValueText = &engine::GameObject::Create("a", &change.gameObject()).AddComponent<engine::Text>();
    change.Initialize("Bite", -3, 12);
    EXPECT_EQ(change.statNameText->text(), "Bite");
    EXPECT_EQ(change.beforeValueText->text(), "-3");
    EXPECT_EQ(change.afterValueText->text(), "12");
}

}  // namespace
}  // namespace screenstest
