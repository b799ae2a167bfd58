// The drag state machine through the real gesture path: lifting by holding
// and by swiping (with 5 and with 6 waiting cards), a downward swipe, a
// release without moving, and the ghost portrait over free and taken seats.
#include "LevelFixture.h"

#include "engine/ui/Image.h"

namespace seatwise::testing {
namespace {

TEST(Drag, HoldingStillForOneSecondLiftsAndReleasingWithoutMovingDropsOnNoSeat) {
    LevelWorld w(6);
    auto person = w.Waiting().front();
    w.Inject().Press(w.CardScreen(*person));
    w.Inject().Hold(30);
    w.Deliver();
    EXPECT_TRUE(w.Control().IsSelect());
    EXPECT_FALSE(w.Control().IsStartSwipe()) << "half a second is not yet a lift";
    EXPECT_EQ(w.Control().SelectPerson(), person);
    EXPECT_EQ(w.CountPrefix("sfx 抓人时"), 1);

    w.Inject().Hold(32);
    w.Deliver();
    EXPECT_TRUE(w.Control().IsStartSwipe());
    EXPECT_EQ(w.Control().DownTimeValue(), 0);
    EXPECT_EQ(person->IconTra()->Parent(), w.Panel().ShowTra());
    EXPECT_FALSE(w.Panel().PropListTra()->IsActiveSelf()) << "the prop buttons hide during a drag";

    w.Inject().Release();
    w.Deliver();
    EXPECT_FALSE(w.Control().IsStartSwipe());
    EXPECT_EQ(person->IconTra()->Parent(), person->UIItem()->GetGameObject());
    EXPECT_TRUE(w.Panel().PropListTra()->IsActiveSelf());
    EXPECT_EQ(w.Panel().HPNum, 2);
}

TEST(Drag, ReleasingAHeldCardBeforeItLiftsPutsItDown) {
    LevelWorld w(6);
    auto person = w.Waiting().front();
    w.Inject().Press(w.CardScreen(*person));
    w.Inject().Hold(20);
    w.Inject().Release();
    w.Deliver();
    EXPECT_FALSE(w.Control().IsSelect());
    EXPECT_EQ(w.Control().SelectPerson(), nullptr);
    EXPECT_EQ(w.CountPrefix("sfx 放下人时"), 1);
    w.app.RunSeconds(1.2);
    EXPECT_FALSE(w.Control().IsStartSwipe()) << "the hold timer stopped with the release";
}

// A swipe start lifts when it goes up, and, once the list scrolls (6 or more waiting cards), only when
// it goes more up than sideways; otherwise it stops the hold timer and the card stays held.
TEST(Drag, SwipeStartLiftsByTheCardCountRule) {
    struct Case {
        const char* name;
        int level;
        std::size_t waiting;
        engine::Vec2 swipe; // screen pixels, y up
        bool lifts;
    };
    const Case cases[] = {
        {"5 waiting, mostly sideways but up", 6, 5, {40, 20}, true},
        {"6 waiting, mostly sideways but up", 14, 6, {40, 20}, false},
        {"6 waiting, mostly up", 14, 6, {10, 40}, true},
        {"5 waiting, downward", 6, 5, {5, -40}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w(c.level);
        ASSERT_EQ(w.Waiting().size(), c.waiting);
        EXPECT_EQ(w.Panel().IsCanMove, c.waiting >= 6);
        auto person = w.Waiting().front();
        const engine::Vec2 start = w.CardScreen(*person);
        w.Inject().Press(start);
        w.Inject().MoveTo({start.x + c.swipe.x, start.y - c.swipe.y});
        w.Deliver();
        EXPECT_EQ(w.Control().IsStartSwipe(), c.lifts);
        EXPECT_TRUE(w.Control().IsSelect());
        if (!c.lifts) {
            EXPECT_EQ(w.Control().DownTimeValue(), 0);
            w.app.RunSeconds(1.2);
            EXPECT_FALSE(w.Control().IsStartSwipe()) << "no hold lift after the timer was stopped";
        }
        w.Inject().Release();
        w.Deliver();
        EXPECT_FALSE(w.Control().IsSelect());
    }
}

TEST(Drag, GhostPortraitShowsOverAFreeSeatOnlyAndFollowsTheFinger) {
    LevelWorld w(6);
    auto person = w.Waiting().front();
    GameSeat* free = w.OtherFreeSeat(*person);
    GameSeat* taken = w.TakenSeat();
    ASSERT_TRUE(free && taken);
    engine::GameObject* ghost = w.Panel().TempIconImg()->GetGameObject();

    w.Inject().Press(w.CardScreen(*person));
    w.Inject().Hold(62);
    w.Inject().DragTo(w.FingerFor(free->Pos()), 6);
    w.Deliver();
    EXPECT_EQ(w.Control().CurrentSelectSeat(), free);
    ASSERT_TRUE(ghost->IsActiveSelf());
    EXPECT_EQ(w.Panel().TempIconImg()->Sprite(), person->Icon());
    const engine::Vec3 at = PuzzleSpace::WorldToPanel(free->Pos());
    EXPECT_NEAR(ghost->GetTransform().Position().x, at.x, 0.01);
    // The lifted icon floats where the seat query looks, over the seat.
    EXPECT_NEAR(person->IconTra()->GetTransform().Position().y, at.y, 1.0);

    w.Inject().DragTo(w.FingerFor({0, -1.8f, 0}), 6);
    w.Deliver();
    EXPECT_EQ(w.Control().CurrentSelectSeat(), nullptr);
    EXPECT_FALSE(ghost->IsActiveSelf());

    w.Inject().DragTo(w.FingerFor(taken->Pos()), 6);
    w.Deliver();
    EXPECT_EQ(w.Control().CurrentSelectSeat(), nullptr);
    EXPECT_FALSE(ghost->IsActiveSelf());
    w.Inject().Release();
    w.Deliver();
}

TEST(Drag, SeatingThatLeavesFiveWaitingCardsStopsTheListScrolling) {
    LevelWorld w(14); // 6 waiting, none given
    ASSERT_TRUE(w.Panel().IsCanMove);
    auto person = w.Waiting().front();
    w.DragTo(*person, w.Control().GetSeat(person->SeatID())->Pos());
    ASSERT_TRUE(person->IsComplete());
    EXPECT_FALSE(w.Panel().IsCanMove);
    EXPECT_EQ(w.Panel().PersonScrollRect()->HorizontalNormalizedPosition(), 0);
}

} // namespace
} // namespace seatwise::testing
