// Back home after a win: the road slides the next level into the middle while
// every node of the road's window stays drawn, and the level to play never
// shows a lock.
#include "LevelPanelHarness.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/LevelItem.h"
#include "game/screens/MainPanel.h"

namespace seatwise::level_panel {
namespace {

struct NodeView {
    int id;
    bool drawn;    // icon active in the hierarchy, not shrunk away
    bool inWindow; // its centre lies inside the road's area
    bool lockShown;
};

std::vector<NodeView> RoadNodes() {
    std::vector<NodeView> nodes;
    MainPanel* home = UIRoot::Inst()->Get<MainPanel>();
    engine::GameObject* area = Harness::PanelChild("MainPanel", "Root/Middle/Level");
    if (!home || !area) return nodes;
    const auto* window = area->GetComponent<engine::RectTransform>();
    for (const auto& ref : home->LevelItems()) {
        const LevelItem* item = ref.Get();
        if (!item || !item->IconImg()) continue;
        const engine::GameObject* icon = item->IconImg()->GetGameObject();
        const auto* rect = icon->GetComponent<engine::RectTransform>();
        const auto corners = rect->WorldCorners();
        const engine::Vec2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        const float width = corners[2].x - corners[0].x;
        // The arrival punch swings the size by a fifth either way; a node shrunk away is far below.
        nodes.push_back({item->ID, icon->IsActiveInHierarchy() && width >= 0.75f * rect->Size().x,
                         window->ContainsCanvasPoint(centre),
                         item->LockImg() && item->LockImg()->GetGameObject()->IsActiveInHierarchy()});
    }
    return nodes;
}

TEST(HomeRoad, AfterAWinEveryNodeInTheWindowStaysDrawnAndTheNextLevelIsOpen) {
    LevelSession s;
    s.StartLevel(3); // (the plain reward is offered first on it)
    s.WinLevel();
    s.H().RunSeconds(1.1);
    s.Tap("FinishPanel", "Root/Get");
    ASSERT_TRUE(s.H().RunUntil(
        [&] { return s.ActiveScene() == "ReadyScene" && Harness::Panels() == Names{"MainPanel"}; }, 240));
    s.H().Run(1);
    // Through the slide and well after it, frame by frame.
    std::vector<int> seenInWindow;
    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame) + " home");
        for (const NodeView& node : RoadNodes()) {
            // 4, the level to play, is open although it was never started yet.
            EXPECT_EQ(node.lockShown, node.id > 4) << "lock of " << node.id;
            if (!node.inWindow) continue;
            EXPECT_TRUE(node.drawn) << "node " << node.id << " in the window is not drawn";
            if (std::find(seenInWindow.begin(), seenInWindow.end(), node.id) == seenInWindow.end())
                seenInWindow.push_back(node.id);
        }
        s.H().Run(1);
    }
    std::sort(seenInWindow.begin(), seenInWindow.end());
    EXPECT_EQ(seenInWindow, (std::vector<int>{3, 4, 5}));
    std::vector<int> atRest;
    for (const NodeView& node : RoadNodes())
        if (node.inWindow && node.drawn) atRest.push_back(node.id);
    EXPECT_EQ(atRest, (std::vector<int>{3, 4, 5})) << "at rest: the won level, the level to play, the next";
}

} // namespace
} // namespace seatwise::level_panel
