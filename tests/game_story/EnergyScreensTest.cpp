// The energy screens on the real game: the energy box behind the "+" of the
// home screen's energy counter, and the empty-energy panel over a lost level
// whose restart finds no energy. Both give 30 energy for an advert, flown to
// the counter and not capped by the refill's maximum.
#include "StoryHarness.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace seatwise::story {
namespace {

float Energy() {
    return LevelSession::Currency(CurrencyType::Coin);
}

TEST(EnergyScreens, TheEnergyBoxGivesThirtyEnergyAboveTheRefillCap) {
    MetaSession s;
    s.HomeAt(3, 2);
    s.H().RunSeconds(0.2); // the counters take taps once their raycaster is there
    s.TapAndSettle("MainPanel", "Currency/Currency1/Add");
    ASSERT_EQ(Harness::Panels(), (Names{"MainPanel", "BaconBoxPanel"}));
    s.Tap("BaconBoxPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("BaconBoxPanel"); }, 240)) << "closes once paid";
    EXPECT_FLOAT_EQ(Energy(), 2) << "the energy is still flying";
    s.H().RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Energy(), 32);
    EXPECT_EQ(LevelSession::TextOf("MainPanel", "Currency/Currency1/Num"), "32/3");
    EXPECT_EQ(s.H().AnalyticsCount("adsuccess"), 1);

    // Back only closes it.
    s.TapAndSettle("MainPanel", "Currency/Currency1/Add");
    s.Tap("BaconBoxPanel", "Root/Back");
    s.H().Run(2);
    EXPECT_EQ(Harness::Panels(), Names{"MainPanel"});
    EXPECT_FLOAT_EQ(Energy(), 32);
}

// The energy counter and its "+" speak of missing energy only when there is none: with energy left
// they offer the energy box.
TEST(EnergyScreens, TheCounterOpensTheEmptyEnergyDialogOnlyWithoutEnergy) {
    struct Case {
        int energy;
        const char* tapped;
        const char* opens;
    };
    for (const Case& c :
         {Case{3, "Currency/Currency1", "BaconBoxPanel"}, Case{3, "Currency/Currency1/Add", "BaconBoxPanel"},
          Case{1, "Currency/Currency1", "BaconBoxPanel"}, Case{0, "Currency/Currency1", "NoHPPanel"}}) {
        SCOPED_TRACE(std::to_string(c.energy) + " energy, " + c.tapped);
        MetaSession s;
        s.HomeAt(3, c.energy);
        s.H().RunSeconds(0.2);
        s.TapAndSettle("MainPanel", c.tapped);
        EXPECT_EQ(Harness::Panels(), (Names{"MainPanel", c.opens}));
    }
}

TEST(EnergyScreens, WithoutAnAdvertTheEnergyBoxStaysAndGivesNothing) {
    MetaSession s(0.0);
    s.HomeAt(3, 1);
    s.H().RunSeconds(0.2);
    s.TapAndSettle("MainPanel", "Currency/Currency1/Add");
    engine::GameObject* advert = Harness::PanelChild("BaconBoxPanel", "Root/ADButton");
    EXPECT_FALSE(MetaSession::Clickable(advert));
    s.H().Tap(*advert);
    s.H().RunSeconds(1.5);
    EXPECT_TRUE(Harness::IsOpen("BaconBoxPanel"));
    EXPECT_FLOAT_EQ(Energy(), 1);
}

// Gives up a lost level with the last energy; the fail panel is then open.
void LoseWithLastEnergy(MetaSession& s) {
    s.StartLevel(4);
    LevelSession::SetCurrency(CurrencyType::Coin, 1);
    s.LoseLives();
    s.H().RunSeconds(1.1);
    s.Tap("DeathPanel", "Root/Back");
    if (Harness::IsOpen("BackPanel")) s.Tap("BackPanel", "Root/Back");
    ASSERT_TRUE(s.H().RunUntil([] { return Harness::IsOpen("FailPanel"); }, 30));
    ASSERT_FLOAT_EQ(Energy(), 0);
    s.H().RunSeconds(0.5);
}

// The boxes (canvas units) of the graphics at or under `root` that are drawn this frame.
std::vector<engine::Rect> DrawnBoxes(const engine::GameObject* root) {
    std::vector<engine::Rect> boxes;
    for (engine::Canvas* layer : engine::Canvas::LayersInDrawOrder())
        for (engine::Graphic* g : layer->GraphicsInDrawOrder()) {
            const engine::GameObject* object = g->GetGameObject();
            const auto* rect = object->GetComponent<engine::RectTransform>();
            bool under = false;
            for (const engine::GameObject* o = object; o && !under; o = o->Parent())
                under = o == root;
            if (!under || !rect) continue;
            const auto c = rect->WorldCorners();
            boxes.push_back({std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x),
                             std::abs(c[2].y - c[0].y)});
        }
    return boxes;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(EnergyScreens, ARestartWithoutEnergyOffersEnergyOverTheLevelAndThenRestarts) {
    MetaSession s;
    LoseWithLastEnergy(s);
    const std::size_t levelTop = DrawnBoxes(Harness::PanelChild("GamePanel", "Root/HPList")).size();
    s.TapAndSettle("FailPanel", "Root/Restart");
    EXPECT_TRUE(Harness::IsOpen("BaconEmptyPanel"));
    EXPECT_TRUE(Harness::IsOpen("FailPanel")) << "the lost level stays behind it";
    EXPECT_EQ(s.ActiveScene(), "MainScene");
    // The counters are in front, with the refill time under the energy: nothing of the level under them.
    const auto counters = DrawnBoxes(Harness::PanelChild("MainPanel", "Currency"));
    ASSERT_FALSE(counters.empty());
    for (const engine::Rect& level : DrawnBoxes(Harness::PanelChild("GamePanel", "Root")))
        for (const engine::Rect& counter : counters)
            EXPECT_FALSE(Overlap(level, counter)) << "level graphic at " << level.x << ", " << level.y;
    s.Tap("BaconEmptyPanel", "Root/ADButton");
    ASSERT_TRUE(s.H().RunUntil([] { return !Harness::IsOpen("BaconEmptyPanel"); }, 240));
    s.H().RunSeconds(1.2);
    EXPECT_FLOAT_EQ(Energy(), 30);
    EXPECT_EQ(DrawnBoxes(Harness::PanelChild("GamePanel", "Root/HPList")).size(), levelTop)
        << "the lives are back";
    s.Tap("FailPanel", "Root/Restart");
    ASSERT_TRUE(s.H().RunUntil([] { return LevelSession::InLevel() && !Harness::IsOpen("FailPanel"); }, 600));
    EXPECT_EQ(DataContral::CurrentLevelModel()->ID(), 4);
}

TEST(EnergyScreens, BackOnTheEmptyEnergyPanelLeavesTheLevelForHome) {
    MetaSession s;
    LoseWithLastEnergy(s);
    s.TapAndSettle("FailPanel", "Root/Restart");
    s.Tap("BaconEmptyPanel", "Root/Back");
    ASSERT_TRUE(s.H().RunUntil(
        [&] { return s.ActiveScene() == "ReadyScene" && Harness::Panels() == Names{"MainPanel"}; }, 300))
        << ::testing::PrintToString(Harness::Panels());
    EXPECT_FLOAT_EQ(Energy(), 0);
}

} // namespace
} // namespace seatwise::story
