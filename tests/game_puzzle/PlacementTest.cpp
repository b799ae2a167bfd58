// Drops judged by the persons, driven through the real gesture path: the right
// seat, a wrong seat (one second of shaking there, one life, icon home), an
// occupied seat and empty map space, a press during the settle second, and the
// last person ending the level once.
#include "LevelFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace seatwise::testing {
namespace {

bool IconIsHome(const BasePerson& p) {
    engine::GameObject* icon = p.IconTra();
    return icon->Parent() == p.UIItem()->GetGameObject() && icon->GetSiblingIndex() == 0 &&
           icon->GetTransform().LocalPosition().x == PersonItem::kIconHome.x &&
           icon->GetTransform().LocalPosition().y == PersonItem::kIconHome.y;
}

TEST(Placement, RightSeatSeatsThePersonWithSoundEffectAndOneSitEvent) {
    LevelWorld w(6); // 6 persons, 1 given
    int sits = 0;
    EvtDispatcher::AddListener(Events::OnPersonSit,
                               EvtListener::Callable(&sits, [&](const EvtArgs&) { ++sits; }));
    auto person = w.Waiting().front();
    GameSeat* own = w.Control().GetSeat(person->SeatID());
    ASSERT_NE(own, nullptr);

    w.DragTo(*person, own->Pos());

    ASSERT_TRUE(person->IsComplete());
    EXPECT_EQ(person->CurrentSeat(), own);
    EXPECT_EQ(own->Person(), person);
    EXPECT_FALSE(own->Collider()->IsEnabled());
    EXPECT_EQ(w.Count("sfx 放对位置"), 1);
    EXPECT_EQ(w.CountPrefix("effect Correct_0"), 1);
    EXPECT_EQ(w.CountPrefix("sfx 放错"), 0);
    EXPECT_EQ(sits, 1);
    EXPECT_EQ(w.Panel().HPNum, 2);
    // Back to idle at once, the card left the list for the drawing layer and moves onto the seat.
    EXPECT_FALSE(w.Control().IsSelect());
    EXPECT_FALSE(w.Control().IsStartSwipe());
    EXPECT_FALSE(w.Panel().TempIconImg()->GetGameObject()->IsActiveSelf());
    engine::GameObject* card = person->UIItem()->GetGameObject();
    EXPECT_EQ(card->Parent(), w.Panel().ShowTra());
    EXPECT_EQ(person->IconTra()->Parent(), card);
    EXPECT_FALSE(person->UIItem()->Background()->IsEnabled());
    w.app.RunSeconds(0.2);
    const engine::Vec3 seatPanel = PuzzleSpace::WorldToPanel(own->Pos());
    EXPECT_NEAR(card->GetTransform().Position().x, seatPanel.x, 0.01);
    EXPECT_NEAR(card->GetTransform().Position().y, seatPanel.y, 0.01);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

TEST(Placement, WrongSeatShakesThereForOneSecondThenTakesOneLifeAndSendsTheIconHome) {
    LevelWorld w(6);
    auto person = w.Waiting().front();
    GameSeat* wrong = w.OtherFreeSeat(*person);
    ASSERT_NE(wrong, nullptr);

    w.DragTo(*person, wrong->Pos());

    EXPECT_EQ(w.CountPrefix("sfx 放错"), 1);
    EXPECT_EQ(w.Count("effect Wrong_01"), 1);
    EXPECT_EQ(w.Count("haptic Medium"), 1);
    // Settling: the icon sits on the wrong seat and no life is gone yet.
    EXPECT_TRUE(w.Control().IsStartSwipe());
    EXPECT_FALSE(w.Control().IsSelect());
    EXPECT_EQ(person->IconTra()->Parent(), w.Panel().ShowTra());
    const engine::Vec3 seatPanel = PuzzleSpace::WorldToPanel(wrong->Pos());
    EXPECT_NEAR(person->IconTra()->GetTransform().Position().x, seatPanel.x, 0.01);
    w.app.RunSeconds(0.5);
    EXPECT_EQ(w.Panel().HPNum, 2);
    EXPECT_TRUE(w.Control().IsStartSwipe());

    w.app.RunSeconds(0.55);
    EXPECT_EQ(w.Panel().HPNum, 1);
    EXPECT_TRUE(IconIsHome(*person));
    EXPECT_FALSE(w.Control().IsStartSwipe());
    EXPECT_FALSE(person->IsComplete());
    EXPECT_FALSE(wrong->Person());
    EXPECT_TRUE(wrong->Collider()->IsEnabled()) << "the wrong seat stays free";
    EXPECT_EQ(w.Count("sfx 放对位置"), 0);
    // The second life fades over half a second; the first stays.
    w.app.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(w.Panel().HPFade(1), 1.0f);
    EXPECT_FLOAT_EQ(w.Panel().HPFade(0), 0.0f);
}

// Occupied seats have their collider off, and empty space has none: both send the icon home at once,
// at no cost, with only the put-down sound.
TEST(Placement, OccupiedSeatAndEmptySpaceReturnTheIconAtNoCost) {
    struct Case {
        const char* name;
        bool occupied;
    };
    for (Case c : {Case{"occupied seat", true}, Case{"empty space", false}}) {
        SCOPED_TRACE(c.name);
        LevelWorld w(6);
        auto person = w.Waiting().front();
        engine::Vec3 target{0, -1.8f, 0}; // below every seat of the map, above the cards
        if (c.occupied) {
            GameSeat* taken = w.TakenSeat();
            ASSERT_NE(taken, nullptr);
            target = taken->Pos();
        }
        w.DragTo(*person, target);
        EXPECT_FALSE(w.Control().IsStartSwipe());
        EXPECT_TRUE(IconIsHome(*person));
        EXPECT_FALSE(person->IsComplete());
        EXPECT_EQ(w.Panel().HPNum, 2);
        EXPECT_EQ(w.CountPrefix("sfx 放下人时"), 1);
        EXPECT_EQ(w.CountPrefix("sfx 放错"), 0);
        EXPECT_EQ(w.Count("sfx 放对位置"), 0);
        EXPECT_EQ(w.CountPrefix("effect "), 0);
        EXPECT_FALSE(w.Panel().TempIconImg()->GetGameObject()->IsActiveSelf());
    }
}

TEST(Placement, PressDuringTheSettleSecondDoesNothing) {
    LevelWorld w(6);
    auto waiting = w.Waiting();
    ASSERT_GE(waiting.size(), 2u);
    auto first = waiting[0], second = waiting[1];
    w.DragTo(*first, w.OtherFreeSeat(*first)->Pos());
    ASSERT_TRUE(w.Control().IsStartSwipe());

    const int grabs = w.CountPrefix("sfx 抓人时");
    const int downs = w.Count("OnFingerDown");
    w.Inject().Press(w.CardScreen(*second));
    w.Inject().Hold(10);
    w.Inject().Release();
    w.Deliver();
    EXPECT_EQ(w.CountPrefix("sfx 抓人时"), grabs);
    EXPECT_FALSE(w.Control().IsSelect());
    EXPECT_EQ(w.Control().SelectPerson(), nullptr);
    EXPECT_EQ(w.Count("OnFingerDown"), downs) << "a press while settling is ignored without a message";
    w.app.RunSeconds(1.0);
    EXPECT_EQ(w.Panel().HPNum, 1) << "only the first drop cost a life";
    EXPECT_FALSE(w.Control().IsStartSwipe());
}

TEST(Placement, TwoWrongDropsPauseTheLevelAndAskForTheOutOfLivesPanelOneSecondLater) {
    LevelWorld w(6);
    int opened = 0;
    w.host.death = [&](int deathNum, std::function<void(bool)>) {
        EXPECT_EQ(deathNum, 1);
        ++opened;
    };
    auto person = w.Waiting().front();
    for (int i = 0; i < 2; ++i) {
        w.DragTo(*person, w.OtherFreeSeat(*person)->Pos());
        w.app.RunSeconds(1.05);
    }
    EXPECT_EQ(w.Panel().HPNum, 0);
    EXPECT_TRUE(w.Control().IsPause());
    EXPECT_EQ(opened, 0);
    w.app.RunSeconds(1.0);
    EXPECT_EQ(opened, 1);
    // Presses are ignored from the moment the last life is lost.
    w.Inject().Press(w.CardScreen(*person));
    w.Deliver();
    EXPECT_FALSE(w.Control().IsSelect());
    w.Inject().Release();
    w.Deliver();
}

TEST(Placement, SeatingTheLastPersonEndsTheLevelOnce) {
    LevelWorld w(1); // 2 waiting persons
    int finished = 0;
    w.host.finish = [&] { ++finished; };
    auto waiting = w.Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    w.DragTo(*waiting[0], w.Control().GetSeat(waiting[0]->SeatID())->Pos());
    EXPECT_EQ(finished, 0);
    w.DragTo(*waiting[1], w.Control().GetSeat(waiting[1]->SeatID())->Pos());
    EXPECT_EQ(finished, 1);
    // Nothing more can end it again: the props' seating of a seated person does nothing.
    w.Control().FinishPerson(waiting[1]->ID());
    w.Control().ChackFinish();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(w.Control().FinishCount(), 1);
}

} // namespace
} // namespace seatwise::testing
