#pragma once
// The meta screens on the real game: a returning player on the home screen at
// a chosen main level, the home tiles and the screens they open tapped through
// the real input path, levels won through the level's own seating path.
#include "../game_level_panel/LevelPanelHarness.h"

#include "engine/ui/widgets/Button.h"
#include "game/model/PlayerInfo.h"
#include "game/model/PlotModel.h"
#include "game/screens/MainPanel.h"
#include "game/startup/SceneControl.h"

namespace seatwise::story {

using boot::Harness;
using boot::Names;
using level_panel::LevelSession;

class MetaSession : public LevelSession {
public:
    using LevelSession::LevelSession;

    // Home at main level `level`, with `energy`; the home panel is opened afresh so it shows them.
    void HomeAt(int level, int energy = 3) {
        ReachHome();
        World().Info->CurrentLevel = level;
        World().Info->MaxLevel = std::max(World().Info->MaxLevel, level);
        for (int l = 1; l <= level; ++l)
            World().SetLevelState(l, 1);
        SetCurrency(CurrencyType::Coin, static_cast<float>(energy));
        ReenterHome();
    }

    // The returning player opens the game again `days` days later and is on the home screen.
    // On a new day the sign-in greets the player first; they take it.
    void ComeBack(int days) {
        Relaunch(days);
        H().Start();
        ASSERT_TRUE(
            H().RunUntil([] { return Harness::IsOpen("MainPanel") && !Harness::IsOpen("LoadPanel"); }, 400))
            << ::testing::PrintToString(Harness::Panels());
        H().Run(10);
        if (Harness::IsOpen("SignPanel")) {
            H().RunSeconds(0.6);
            Tap("SignPanel", "Root/Get");
        }
        ASSERT_TRUE(H().RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 100))
            << ::testing::PrintToString(Harness::Panels());
        H().Run(10);
    }

    void ReenterHome() {
        UIRoot::Inst()->Close<MainPanel>(true);
        SceneControl::LoadSceneFast(SceneType::ReadyScene, LevelType::Main);
        ASSERT_TRUE(H().RunUntil([] { return Harness::Panels() == Names{"MainPanel"}; }, 200));
        H().Run(10);
    }

    // Taps and lets a pop-up finish its punch.
    void TapAndSettle(const std::string& panel, const char* path) {
        Tap(panel, path);
        H().RunSeconds(0.7);
    }

    // The child of the `index`th copied row of a list (the template, hidden, is not counted).
    static engine::GameObject* Row(const std::string& panel, const char* content, int index) {
        engine::GameObject* list = Harness::PanelChild(panel, content);
        if (!list) return nullptr;
        int seen = 0;
        for (std::size_t i = 0; i < list->ChildCount(); ++i) {
            engine::GameObject* child = list->GetChild(i);
            if (!child->IsActiveSelf() || child->IsDestroyPending()) continue;
            if (seen++ == index) return child;
        }
        return nullptr;
    }
    static int RowCount(const std::string& panel, const char* content) {
        engine::GameObject* list = Harness::PanelChild(panel, content);
        int n = 0;
        for (std::size_t i = 0; list && i < list->ChildCount(); ++i)
            n += list->GetChild(i)->IsActiveSelf() && !list->GetChild(i)->IsDestroyPending() ? 1 : 0;
        return n;
    }
    void TapObject(engine::GameObject* object, const std::string& what) {
        ASSERT_TRUE(object) << what;
        ASSERT_TRUE(object->IsActiveInHierarchy()) << what << " is hidden";
        H().Tap(*object);
    }
    static bool ShownAt(engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    static bool Clickable(engine::GameObject* object) {
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return ShownAt(object) && button && button->IsInteractable();
    }
    static std::string TextAt(engine::GameObject* object) {
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text>";
    }

    static PlotModel& Chapter(int index) { return *World().Plots.at(static_cast<std::size_t>(index)); }
    static void SetCounter(const std::string& key, int value) {
        DataContral::playerData()->EventNum[key] = value;
    }
};

} // namespace seatwise::story
