// The developer pieces of the level scene: a scene that already holds its map
// played through TempGameControl, and the follow camera of a prefab stepping
// with the fixed physics step.
#include "LevelFixture.h"

#include "game/puzzle/CameraFollow.h"
#include "game/startup/TempGameControl.h"

namespace seatwise::testing {
namespace {

// The level scene as the level tests leave it, without its controller, map and panel.
void ClearLevel(LevelWorld& world) {
    UIRoot::Inst()->Close<GamePanel>(true);
    engine::Destroy(world.Control().Map()->GetGameObject());
    engine::Destroy(world.Control().GetGameObject());
    world.app.RunFrames(1);
    world.problems.clear();
}

int MapsInScene(engine::App& app) {
    int maps = 0;
    for (engine::GameObject* root : app.Scenes().ActiveScene().GetRootObjects())
        maps += root->GetComponent<BaseMap>() ? 1 : 0;
    return maps;
}

TEST(TempGameControl, PlaysTheLevelOnTheMapTheSceneAlreadyHolds) {
    LevelWorld world(4);
    ClearLevel(world);
    // The scene of a designer: the map placed by hand, and the developer controller beside it.
    engine::GameObject* placed = engine::Prefabs::Instantiate("Map/" + world.Level().MapName());
    ASSERT_TRUE(placed);
    engine::GameObject::Create("GameScene")->AddComponent<TempGameControl>();
    world.app.RunFrames(2);

    MainGameControl& control = world.Control();
    ASSERT_TRUE(dynamic_cast<TempGameControl*>(&control));
    ASSERT_TRUE(control.Map());
    EXPECT_EQ(control.Map()->GetGameObject(), placed) << "the scene's map";
    EXPECT_EQ(MapsInScene(world.app), 1) << "no second copy loaded";
    ASSERT_EQ(static_cast<int>(control.AllPerson().size()), world.Level().PersonNum());
    ASSERT_TRUE(UIRoot::Inst()->Get<GamePanel>()) << "the in-level panel opened";

    // Played as a player plays it: each card dragged onto its own seat through the real input path.
    bool won = false;
    world.host.finish = [&] { won = true; };
    for (const auto& person : world.Waiting()) {
        GameSeat* own = control.GetSeat(person->SeatID());
        ASSERT_TRUE(own);
        world.DragTo(*person, own->Pos());
        world.app.RunFrames(90); // the seating sequence
        EXPECT_TRUE(person->IsComplete()) << "person " << person->ID();
    }
    world.app.RunFrames(120);
    EXPECT_TRUE(won) << "seating the last person wins the level";
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
}

TEST(TempGameControl, ASceneWithoutAMapIsLoggedAndLeftUnplayed) {
    LevelWorld world(4);
    ClearLevel(world);
    engine::GameObject::Create("GameScene")->AddComponent<TempGameControl>();
    world.app.RunFrames(2);
    EXPECT_FALSE(MainGameControl::Inst()->Map());
    EXPECT_FALSE(UIRoot::Inst()->Get<GamePanel>());
    EXPECT_EQ(world.problems, (std::vector<std::string>{
                                  "TempGameControl: the scene has no map; the level cannot be played"}));
}

// The rig of the test data: "Camera" follows "Target" 10 units in front (smooth), "Still" is stopped.
class FollowTest : public ::testing::Test {
protected:
    void Load(double frameSeconds) {
        app = std::make_unique<engine::TestApp>(frameSeconds);
        engine::Resources::SetRoot(SEATWISE_TEST_DATA);
        engine::Prefabs::ClearCache();
        RegisterPuzzleComponents();
        rig = engine::Prefabs::Instantiate("FollowRig");
        ASSERT_TRUE(rig);
        follow = rig->Find("Camera")->GetComponent<CameraFollow>();
        ASSERT_TRUE(follow);
        rig->Find("Target")->GetTransform().SetPosition({8, 0, 0});
    }
    void TearDown() override { engine::Prefabs::ClearCache(); }
    float X() const { return follow->GetGameObject()->GetTransform().Position().x; }

    std::unique_ptr<engine::TestApp> app;
    engine::GameObject* rig = nullptr;
    CameraFollow* follow = nullptr;
};

TEST_F(FollowTest, FromItsPrefabItFollowsHalfTheWayEachFixedStepWhateverTheFrameRate) {
    struct Case {
        double frame; // seconds per frame
        int frames;
        float x; // the camera's x afterwards: 8 − 8 / 2^steps
    };
    const Case cases[] = {
        {0.02, 1, 4.0f},  // one step a frame
        {0.01, 1, 0.0f},  // a frame shorter than a step: none yet ...
        {0.01, 2, 4.0f},  // ... the second frame completes it
        {0.05, 1, 6.0f},  // two steps, 0.01 s carried over
        {0.05, 2, 7.75f}, // then three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames of " << c.frame << " s");
        Load(c.frame);
        EXPECT_EQ(CameraFollow::Inst(), rig->Find("Still")->GetComponent<CameraFollow>())
            << "the last one made";
        EXPECT_EQ(follow->player.Get(), rig->Find("Target"));
        EXPECT_EQ(follow->GetOffset().z, -10.0f);
        app->RunFrames(c.frames);
        EXPECT_FLOAT_EQ(X(), c.x);
        EXPECT_FLOAT_EQ(follow->GetGameObject()->GetTransform().Position().z, -10.0f * c.x / 8.0f)
            << "z closes in the same way";
        EXPECT_EQ(rig->Find("Still")->GetTransform().Position().x, 0.0f) << "a stopped follow stays";
        engine::DestroyImmediate(rig);
        app.reset();
    }
}

TEST_F(FollowTest, StandsStillWhileTheTimeScaleIsZeroAndJumpsWhenNotSmooth) {
    Load(0.02);
    app->GetTime().SetTimeScale(0);
    app->RunFrames(10);
    EXPECT_EQ(X(), 0.0f);
    app->GetTime().SetTimeScale(1);
    follow->smooth = false;
    app->RunFrames(1);
    EXPECT_FLOAT_EQ(X(), 8.0f);
    follow->ApplyOffect();
    EXPECT_FLOAT_EQ(X(), 8.0f);
}

} // namespace
} // namespace seatwise::testing
