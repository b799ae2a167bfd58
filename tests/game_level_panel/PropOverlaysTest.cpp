// Both props on a real level, through their buttons, marks and clue rows.
#include "LevelPanelHarness.h"

#include "GameConfigurations.pb.h"
#include "engine/ui/widgets/Button.h"
#include "game/puzzle/ConditionItem.h"
#include "game/puzzle/panel/PropOverlays.h"

namespace seatwise::level_panel {
namespace {

// Looks the component up afresh on each call and dereferences it at once, so a level with its
// panel has to be up first.
PropOverlays& Props() {
    return *LevelSession::Panel().GetComponent<PropOverlays>();
}

// Counts the persons not yet complete. Tests take it before and after a tap, so they need no fixed
// number for the level.
int Waiting() {
    int n = 0;
    for (const auto& p : MainGameControl::Inst()->AllPerson())
        n += p->IsComplete() ? 0 : 1;
    return n;
}

// Counts an event while it lives.
struct EventCount {
    explicit EventCount(Events id) : id_(id) {
        // The callback captures this, so the listener is tied to life_: once the counter goes out
        // of scope, the dispatcher no longer calls into it.
        EvtDispatcher::AddListener(id_, EvtListener::Callable(
                                            this, [this](const EvtArgs&) { ++count; }, life_));
    }
    int count = 0;

private:
    Events id_;
    ListenerLife life_;
};

TEST(PropOverlays, ASeatMarkSeatsItsPersonForOneProp) {
    LevelSession s;
    s.StartLevel(4);
    LevelSession::SetCurrency(CurrencyType::Prop_Seat, 1);
    EventCount used(Events::OnUseProp_Seat);
    // Taken before the overlay opens, as the number of marks and the drop by one are both measured
    // against it.
    const int waiting = Waiting();
    s.Tap("GamePanel", "Root/PropList/Seat");
    ASSERT_TRUE(LevelSession::Shown("GamePanel", "Root/Prop/Seat"));
    ASSERT_EQ(static_cast<int>(Props().TempUnknowItemList.size()), waiting) << "one mark per waiting person";
    engine::GameObject* mark = Props().TempUnknowItemList.front().Get();
    ASSERT_TRUE(mark);
    s.H().Tap(*mark);
    EXPECT_EQ(Waiting(), waiting - 1);
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), 0);
    EXPECT_FALSE(LevelSession::Shown("GamePanel", "Root/Prop/Seat"));
    // The event has to come once for the use, next to the currency falling from 1 to 0.
    EXPECT_EQ(used.count, 1);
}

TEST(PropOverlays, AClueRowSeatsEveryPersonItNeedsAndChargesOnePropEach) {
    // One prop per person of the clue, never below 0: 5 props leave 5 - n, 1 leaves 0.
    for (float held : {5.0f, 1.0f}) {
        SCOPED_TRACE(held);
        LevelSession s;
        s.StartLevel(4);
        // An open clue needing two or more persons, none seated yet.
        ConditionItem* row = nullptr;
        for (auto& r : LevelSession::Panel().ConditionItems) {
            ConditionItem* c = r.Get();
            // Empty slots, solved clues, rows without data and clues naming fewer than two persons
            // cannot show the charge per person.
            if (!c || c->IsFinish || !c->Data || c->Data->conditionpersonid_size() < 2) continue;
            bool bothWaiting = true;
            for (int id : c->Data->conditionpersonid())
                bothWaiting &= !MainGameControl::Inst()->GetPerson(id)->IsComplete();
            // A row is kept only if every person it names still waits. One already seated would
            // make the expected charge, which counts all of them, too high.
            if (bothWaiting) row = c;
            if (row) break;
        }
        ASSERT_TRUE(row) << "level 4 has a clue on several waiting persons";
        // For a clue on two persons, 5 held leaves 5 - 2 = 3, while 1 held gives 1 - 2 = -1, which
        // is raised to 0.
        const float left = std::max(held - static_cast<float>(row->Data->conditionpersonid_size()), 0.0f);
        LevelSession::SetCurrency(CurrencyType::Prop_Condition, held);
        EventCount used(Events::OnUseProp_Condition);
        s.Tap("GamePanel", "Root/PropList/Condition");
        ASSERT_TRUE(LevelSession::Shown("GamePanel", "Root/Prop/Condition"));
        ASSERT_TRUE(row->ClickBtn() && row->ClickBtn()->GetGameObject()->IsActiveInHierarchy());
        s.H().Tap(*row->ClickBtn()->GetGameObject());
        // With a single prop held the clue is still carried out in full: the charge stops at 0,
        // but nobody named is left waiting.
        for (int id : row->Data->conditionpersonid())
            EXPECT_TRUE(MainGameControl::Inst()->GetPerson(id)->IsComplete());
        EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Condition), left);
        EXPECT_FALSE(LevelSession::Shown("GamePanel", "Root/Prop/Condition"));
        // One event per tapped row, however many props that row cost.
        EXPECT_EQ(used.count, 1);
    }
}

TEST(PropOverlays, WithoutPropsTheOfferOpensAndABuyOpensTheOverlay) {
    LevelSession s;
    s.StartLevel(4);
    LevelSession::SetCurrency(CurrencyType::Prop_Seat, 0);
    // Enough for one purchase: 200 before and 50 after means the prop costs 150.
    LevelSession::SetCurrency(CurrencyType::Diamond, 200);
    s.Tap("GamePanel", "Root/PropList/Seat");
    ASSERT_TRUE(Harness::IsOpen("PropPanel"));
    EXPECT_FALSE(LevelSession::Shown("GamePanel", "Root/Prop/Seat"));
    s.H().Run(2);
    s.Tap("PropPanel", "Root/Buy");
    EXPECT_FALSE(Harness::IsOpen("PropPanel"));
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Diamond), 50);
    // Opening the overlay does not spend the bought prop. It is still held here and is charged
    // only when a mark is tapped.
    EXPECT_FLOAT_EQ(LevelSession::Currency(CurrencyType::Prop_Seat), 1);
    EXPECT_TRUE(LevelSession::Shown("GamePanel", "Root/Prop/Seat")) << "the overlay opens at once";
}

TEST(PropOverlays, TheLastPersonByPropWinsTheLevel) {
    LevelSession s;
    s.StartLevel(4);
    MainGameControl* control = MainGameControl::Inst();
    // The ids are collected before anyone is seated, so the loop that finishes persons does not
    // depend on states it changes itself.
    std::vector<int> waiting;
    for (const auto& p : control->AllPerson())
        if (!p->IsComplete()) waiting.push_back(p->ID());
    ASSERT_FALSE(waiting.empty());
    // Stops one short of the end: with four waiting, indices 0 to 2 are finished and index 3 is
    // left for the prop.
    for (std::size_t i = 0; i + 1 < waiting.size(); ++i)
        control->FinishPerson(waiting[i]);
    LevelSession::SetCurrency(CurrencyType::Prop_Seat, 1);
    s.Tap("GamePanel", "Root/PropList/Seat");
    // Marks exist only for waiting persons, so the single one here must belong to the person left
    // over.
    ASSERT_EQ(Props().TempUnknowItemList.size(), 1u);
    s.H().Tap(*Props().TempUnknowItemList.front().Get());
    // The panel is waited for, with a limit, because the win need not show it within the tap
    // itself.
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("FinishPanel"); }, 120));
    EXPECT_EQ(control->FinishCount(), 1);
}

} // namespace
} // namespace seatwise::level_panel
