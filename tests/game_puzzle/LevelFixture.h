#pragma once
// A level of the real content in a headless app: the built asset tree, a save
// store in a temporary folder, a fixed clock and seed, the interface root,
// the support service, the camera rig and the level controller, driven by
// pointer input injected through the real gesture path on a 1080 x 2340
// screen. Sounds, effects and haptic taps are read from the debug log.
#include "engine/core/TestApp.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/save/SaveStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/WidgetComponents.h"
#include "game/config/Const.h"
#include "game/model/BaseLevelModel.h"
#include "game/model/DataContral.h"
#include "game/model/GameSupport.h"
#include "game/model/WorldModel.h"
#include "game/puzzle/BaseMap.h"
#include "game/puzzle/BasePerson.h"
#include "game/puzzle/CameraControl.h"
#include "game/puzzle/GamePanel.h"
#include "game/puzzle/GameSeat.h"
#include "game/puzzle/MainGameControl.h"
#include "game/puzzle/PersonItem.h"
#include "game/puzzle/PuzzleComponents.h"
#include "game/puzzle/PuzzleSpace.h"
#include "game/startup/EvtDispatcher.h"
#include "game/startup/LevelHost.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIRoot.h"
#include "game/util/GameRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace seatwise::testing {

inline constexpr engine::Vec2 kScreen{1080, 2340};

// The level host of a test world: the world adds the controller itself, and the results go to what
// the test puts in `finish` and `death` (nowhere by default).
struct TestLevelHost : LevelHost {
    std::function<void()> finish;
    std::function<void(int deathNum, DeathCallback finishCB)> death;

    BaseGameControl* AddLevelController(engine::GameObject&) override { return nullptr; }
    void OpenFinishPanel() override {
        if (finish) finish();
    }
    void OpenDeathPanel(int deathNum, DeathCallback finishCB) override {
        if (death) death(deathNum, std::move(finishCB));
    }
};

class LevelWorld {
public:
    explicit LevelWorld(int level, engine::Vec2 screen = kScreen) {
        engine::Log::SetStderrLevel(engine::LogLevel::Error);
        engine::Log::SetMinLevel(engine::LogLevel::Debug);
        engine::Log::SetObserver([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
        });
        engine::Resources::SetRoot(SEATWISE_TEST_ASSETS);
        engine::RenderComponents::Register();
        engine::RegisterWidgetComponents();
        engine::RegisterPhysicsComponents();
        RegisterPuzzleComponents();
        RegisterUIComponents(); // the shared widgets the in-level panel's prefab carries

        dir_ = std::filesystem::temp_directory_path() /
               ("seatwise-puzzle-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
        std::string error;
        store_ = engine::SaveStore::Open(dir_ / "save.db", error);
        EXPECT_TRUE(store_) << error;
        engine::ServiceSlot<LevelHost>::Claim(&host);
        hub.Store = store_.get();
        hub.Clock = &app.GetFixedClock();
        GameRandom::Seed(7);
        EXPECT_TRUE(DataContral::LoadData(nullptr, &error)) << error;
        DataContral::CurrentWorld()->SetLevel(level);

        input.SetScreen(screen);
        UIRoot::CreateObject();
        engine::Canvas::SetScreenSizeForAll(screen);
        engine::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        CameraControl::CreateRig();
        StartLevel();
    }

    // Leaves the level as the level scene's end would (panel closed, map and controller gone) and
    // starts `level` in the same run.
    void Restart(int level) {
        // The panel may already be closed, so it is looked up first. The map is reached through
        // the controller and therefore goes before it, and one frame runs before the next
        // controller is created. Save, clock and event listeners carry over.
        if (UIRoot::Inst()->Get<GamePanel>()) UIRoot::Inst()->Close<GamePanel>(true);
        engine::Destroy(Control().Map()->GetGameObject());
        engine::Destroy(Control().GetGameObject());
        app.RunFrames(1);
        DataContral::CurrentWorld()->SetLevel(level);
        StartLevel();
    }

    ~LevelWorld() {
        app.Scenes().DestroyAll();
        engine::Log::SetObserver(nullptr);
        engine::Log::SetMinLevel(engine::LogLevel::Info);
        engine::ServiceSlot<LevelHost>::Release(&host);
        hub_.reset(); // the run ends with the world
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void StartLevel() {
        engine::GameObject::Create("GameScene")->AddComponent<MainGameControl>();
        // The lists are emptied after two frames of start-up, so tests count only what happens in
        // play. Warnings logged while the level is built are dropped here too.
        app.RunFrames(2);
        lines.clear();
        problems.clear();
    }

    // Dereferences the current controller unchecked, so it may only be called while a level is
    // running, not between the destroy calls and StartLevel in Restart.
    MainGameControl& Control() { return *MainGameControl::Inst(); }
    GamePanel& Panel() { return *UIRoot::Inst()->Get<GamePanel>(); }
    BaseLevelModel& Level() { return *DataContral::CurrentLevelModel(); }

    // Returns a snapshot in the order of AllPerson; people already seated are left out. Call it
    // again after a drop, since the returned list does not change.
    std::vector<std::shared_ptr<BasePerson>> Waiting() {
        std::vector<std::shared_ptr<BasePerson>> out;
        for (const auto& p : Control().AllPerson())
            if (!p->IsComplete()) out.push_back(p);
        return out;
    }
    // A free seat that is not `person`'s own.
    GameSeat* OtherFreeSeat(const BasePerson& person) {
        // A seat reference can be empty and is skipped then. The result is null when the person's
        // own seat is the only free one, so tests check it before use.
        for (const auto& s : Control().AllSeatList())
            if (GameSeat* seat = s.Get(); seat && !seat->Person() && seat->ID != person.SeatID()) return seat;
        return nullptr;
    }
    GameSeat* TakenSeat() {
        for (const auto& s : Control().AllSeatList())
            if (GameSeat* seat = s.Get(); seat && seat->Person()) return seat;
        return nullptr;
    }

    engine::Vec2 CardScreen(const BasePerson& person) {
        return PuzzleSpace::ScreenOfPanelObject(*person.UIItem()->GetGameObject());
    }
    engine::Vec2 FingerFor(engine::Vec3 world) { return PuzzleSpace::FingerFor(world); }

    engine::InputInjector& Inject() { return input.Injector(); }
    // Runs exactly as many frames as are queued, so several injected gestures play back to back.
    void Deliver() { app.RunFrames(Inject().FramesQueued()); }

    // Press on the card, lift it by holding still, move over `world`, release there.
    void DragTo(const BasePerson& person, engine::Vec3 world) {
        Inject().Press(CardScreen(person));
        // Lifting takes one second of holding still, and 62 frames is just over that at 60 frames
        // a second. A shorter hold could let the movement count as a swipe, which follows other
        // rules.
        Inject().Hold(62);
        Inject().DragTo(FingerFor(world), 8);
        Inject().Release();
        Deliver();
    }

    int Count(std::string_view line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), std::string(line)));
    }
    // rfind with position 0 matches only at the start of a line, so text further in does not
    // count.
    int CountPrefix(std::string_view prefix) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }

    // The run of this world; dropped before the store it saves to.
    std::unique_ptr<DataHub> hub_ = std::make_unique<DataHub>();
    DataHub& hub = *hub_;
    TestLevelHost host;
    engine::TestApp app;
    engine::InputSystem input{app};
    engine::EventSystem events{input};
    engine::TweenSystem tweens{app};
    std::vector<std::string> lines;
    std::vector<std::string> problems;

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::SaveStore> store_;
};

} // namespace seatwise::testing
