// Level start on real content: the map, its seats and persons, given persons
// seated silently, cards for everyone, and the camera fitted to the room.
#include "LevelFixture.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

namespace seatwise::testing {
namespace {

// Where a world point of the map is on the screen, from the camera as it stands.
engine::Vec2 OnScreen(engine::Vec3 world) {
    engine::Camera* cam = CameraControl::Inst()->Cam();
    const engine::Vec3 at = cam->GetTransform()->Position();
    const float ppu = cam->ScreenSize().y / (2 * cam->OrthographicSize());
    return {cam->ScreenSize().x / 2 + (world.x - at.x) * ppu,
            cam->ScreenSize().y / 2 - (world.y - at.y) * ppu};
}

TEST(LevelStart, BuildsSeatsPersonsAndCardsAndSeatsGivenPersonsSilently) {
    LevelWorld w(1); // 8 seats, 8 persons, 6 of them given
    int sits = 0;
    EvtDispatcher::AddListener(Events::OnPersonSit,
                               EvtListener::Callable(&sits, [&](const EvtArgs&) { ++sits; }));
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
    EXPECT_EQ(w.Control().FinishCount(), 0)
        << "given persons seated while cards are made do not end the level";
    // Authoring objects are hidden once their records exist.
    for (const auto& s : w.Control().AllSeatList())
        if (auto* obj = s.Get()->GetGameObject()->Find("Person")) {
            EXPECT_FALSE(obj->IsActiveSelf());
        }

    CameraControl* rig = CameraControl::Inst();
    EXPECT_FLOAT_EQ(rig->DefaultSize, rig->Cam()->OrthographicSize())
        << "the fitted size is the one zooming is relative to";
    EXPECT_FLOAT_EQ(rig->GetGameObject()->GetTransform().Position().z, -20);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
}

// Every seat of the largest rooms, with the card a person gets on it, shows between the HUD and the
// tray on the narrowest phone, the design phone at both densities and a tablet.
TEST(LevelStart, EverySeatShowsBetweenTheHudAndTheTrayOnEveryScreen) {
    using game::solver::RoomFit;
    struct Case {
        int level;
        engine::Vec2 screen;
    };
    const Case cases[] = {{17, {900, 2100}}, {17, {540, 1170}}, {13, {1080, 2340}}, {13, {900, 2100}},
                          {9, {1200, 1600}}, {1, {540, 1170}},  {4, {900, 2100}}};
    for (const Case& c : cases) {
        LevelWorld w(c.level, c.screen);
        const float top = c.screen.y * RoomFit::kHudHeight / RoomFit::kCanvasHeight;
        const float bottom = c.screen.y * (1 - RoomFit::kTrayHeight / RoomFit::kCanvasHeight);
        const float ppu = c.screen.y / (2 * CameraControl::Inst()->Cam()->OrthographicSize());
        for (const auto& s : w.Control().AllSeatList()) {
            const engine::Vec2 at = OnScreen(s.Get()->Pos());
            const std::string where = "level " + std::to_string(c.level) + " seat " +
                                      std::to_string(s.Get()->ID) + " at " + std::to_string(int(c.screen.x)) +
                                      "x" + std::to_string(int(c.screen.y));
            EXPECT_GE(at.x - 0.75f * ppu, 0) << where;
            EXPECT_LE(at.x + 0.75f * ppu, c.screen.x) << where;
            EXPECT_GE(at.y - 0.75f * ppu, top) << where << " is under the HUD";
            EXPECT_LE(at.y + 1.2f * ppu, bottom) << where << " is under the tray";
        }
    }
}

// The rig is made with the level and has not been drawn when given persons are seated: their cards must
// still land on their seats on a screen of any size.
TEST(LevelStart, GivenCardsLandOnTheirSeatsOnASmallScreen) {
    const engine::Vec2 screen{540, 1170};
    LevelWorld w(1, screen);
    for (const auto& p : w.Control().AllPerson()) {
        if (!p->IsNeedInit()) continue;
        const engine::Vec2 seat = OnScreen(p->CurrentSeat()->Pos());
        const engine::Vec2 at = PuzzleSpace::ScreenOfPanelObject(*p->UIItem()->GetGameObject());
        EXPECT_NEAR(at.x, seat.x, 2.0) << "person " << p->ID();
        EXPECT_NEAR(at.y, seat.y, 2.0) << "person " << p->ID();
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
    EXPECT_EQ(w.Panel().PersonDictionary.at(first.PersonID).Get()->IconImg()->Sprite(),
              "Icon/Character/Nv/Nv_1");
    for (const auto& s : w.Control().AllSeatList())
        if (auto* obj = s.Get()->GetGameObject()->Find("Person")) {
            EXPECT_FALSE(obj->IsActiveSelf()) << "the authoring objects are hidden on every play";
        }
    EXPECT_EQ(w.Control().AllPerson().size(), kept.size());
}

} // namespace
} // namespace seatwise::testing
