// Level start on real content: the map, its seats and persons, given persons
// seated silently, cards for everyone, and the default camera.
#include "LevelFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace seatwise::testing {
namespace {

TEST(LevelStart, BuildsSeatsPersonsAndCardsAndSeatsGivenPersonsSilently) {
    LevelWorld w(1); // 8 seats, 8 persons, 6 of them given
    int sits = 0;
    EvtDispatcher::AddListener(Events::OnPersonSit, EvtListener::Callable(&sits, [&](const EvtArgs&) { ++sits; }));
    ASSERT_NE(MainGameControl::Inst(), nullptr);
    ASSERT_NE(w.Control().Map(), nullptr);
    EXPECT_EQ(w.Control().AllSeatList().size(), 8u);
    ASSERT_EQ(w.Control().AllPerson().size(), 8u);
    EXPECT_EQ(w.Panel().PersonItems.size(), 8u);
    EXPECT_EQ(w.Level().PersonNum(), 8);

    int given = 0;
    for (const auto& p : w.Control().AllPerson()) {
        EXPECT_EQ(p->ID(), p->SeatID());
        if (!p->IsNeedInit()) {
            EXPECT_FALSE(p->IsComplete());
            continue;
        }
        ++given;
        ASSERT_TRUE(p->IsComplete());
        EXPECT_EQ(p->CurrentSeat()->ID, p->SeatID());
        EXPECT_FALSE(p->CurrentSeat()->Collider()->IsEnabled()) << "a taken seat is never hit";
        EXPECT_FALSE(p->UIItem()->Background()->IsEnabled()) << "a given card takes no touches";
    }
    EXPECT_EQ(given, 6);
    EXPECT_EQ(w.Count("sfx 放对位置"), 0);
    EXPECT_EQ(w.CountPrefix("effect "), 0);
    EXPECT_EQ(sits, 0);
    EXPECT_EQ(w.Control().FinishCount(), 0) << "given persons seated while cards are made do not end the level";
    // Authoring objects are hidden once their records exist.
    for (const auto& s : w.Control().AllSeatList())
        if (auto* obj = s.Get()->GetGameObject()->Find("Person")) {
            EXPECT_FALSE(obj->IsActiveSelf());
        }

    CameraControl* rig = CameraControl::Inst();
    EXPECT_FLOAT_EQ(rig->Cam()->OrthographicSize(), 12);
    EXPECT_FLOAT_EQ(rig->DefaultSize, 12);
    EXPECT_FLOAT_EQ(rig->GetGameObject()->GetTransform().Position().z, -20);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// The rig is made with the level and has not been drawn when given persons are seated: their cards must
// still land on their seats on a screen of any size.
TEST(LevelStart, GivenCardsLandOnTheirSeatsOnASmallScreen) {
    const engine::Vec2 screen{540, 1170};
    LevelWorld w(1, screen);
    const float ppu = screen.y / (2 * 12.0f); // default camera: half-height 12 at (0, 0)
    for (const auto& p : w.Control().AllPerson()) {
        if (!p->IsNeedInit()) continue;
        const engine::Vec3 seat = p->CurrentSeat()->Pos();
        const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(*p->UIItem()->GetGameObject());
        EXPECT_NEAR(at.x, screen.x / 2 + seat.x * ppu, 2.0) << "person " << p->ID();
        EXPECT_NEAR(at.y, screen.y / 2 - seat.y * ppu, 2.0) << "person " << p->ID();
    }
}

TEST(LevelStart, PressOnASeatedCardSelectsNothing) {
    LevelWorld w(1);
    std::shared_ptr<BasePerson> given;
    for (const auto& p : w.Control().AllPerson())
        if (p->IsNeedInit()) given = p;
    ASSERT_TRUE(given);
    w.Inject().Press(w.CardScreen(*given));
    w.Inject().Hold(70);
    w.Deliver();
    EXPECT_FALSE(w.Control().IsSelect());
    EXPECT_FALSE(w.Control().IsStartSwipe());
    w.Inject().Release();
    w.Deliver();
}

TEST(LevelStart, ASecondPlayInTheSameRunReusesThePersonListOfTheFirst) {
    LevelWorld w(6);
    ASSERT_TRUE(w.Level().PersonDatas);
    // Mark the kept list: a rebuilt list would lose the mark.
    PersonData& first = w.Level().PersonDatas->front();
    first.Icon = "Icon/Character/Nv/Nv_1";
    const auto kept = *w.Level().PersonDatas;
    w.Restart(6);
    ASSERT_EQ(w.Level().PersonDatas->size(), kept.size());
    EXPECT_EQ(w.Level().PersonDatas->front().Icon, "Icon/Character/Nv/Nv_1");
    EXPECT_EQ(w.Panel().PersonDictionary.at(first.PersonID).Get()->IconImg()->Sprite(), "Icon/Character/Nv/Nv_1");
    for (const auto& s : w.Control().AllSeatList())
        if (auto* obj = s.Get()->GetGameObject()->Find("Person")) {
            EXPECT_FALSE(obj->IsActiveSelf()) << "the authoring objects are hidden on every play";
        }
    EXPECT_EQ(w.Control().AllPerson().size(), kept.size());
}

} // namespace
} // namespace seatwise::testing
